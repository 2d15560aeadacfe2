/*
 * Keeps pixels in memory and brings them to GL only when `DeviceHandle` is called. Edits gather in
 * `m_Changed`, `Apply` moves them to `m_Stale`, and the next `DeviceHandle` uploads that block and
 * leaves the texture bound. A picture from a file is decoded when its pixels are first needed and
 * gets mipmaps; other textures have a single level. The opacity test reads the pixels in memory,
 * so it answers only while they match what has been applied.
 */
#include "engine/render/Texture.h"

#include <bit>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace Engine {

namespace {

// A width of 0 means empty, and must not pull the result towards the origin. Blocks at x 2, 3
// wide, and x 8, 1 wide, join into x 2, 7 wide.
PixelRect Union(PixelRect a, PixelRect b) {
    if (a.width == 0) return b;
    if (b.width == 0) return a;
    const Vec2i min = glm::min(a.Min(), b.Min());
    const Vec2i size = glm::max(a.Min() + a.Size(), b.Min() + b.Size()) - min;
    return {min.x, min.y, size.x, size.y};
}

void UploadLevel(int level, const Bitmap& bitmap) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

// Counts the halvings down to 1 and the full size: 256 by 100 has 9 levels.
int LevelCount(Vec2i size) {
    return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
}

Texture& OnePixel(Ref<Texture>& kept, Color color) {
    if (!kept) kept = Assets::Adopt(std::make_unique<Texture>(Vec2i(1), color)).As<Texture>();
    return *kept;
}

}  // namespace

Texture::Texture(Vec2i size, Color32 fill) : Texture(Bitmap(size, fill)) {}

Texture::Texture(Bitmap pixels) : m_Size(pixels.size), m_Pixels(std::move(pixels)) {
    if (m_Pixels.pixels.empty()) throw ArgumentError("A texture is at least 1 by 1.");
}

Texture::Texture(PictureFile file, float scale)
    : m_Size(glm::max(glm::round(Vec2(file.Size()) * scale), 1.f)), m_File(std::move(file)), m_FromFile(true) {}

Texture::~Texture() {
    // Without a context there is no GL to call, and its textures went with it.
    if (m_Handle && Window::HasContext()) glDeleteTextures(1, &m_Handle);
}

Texture& Texture::White() {
    static Ref<Texture> white;
    return OnePixel(white, Color::White());
}

Texture& Texture::Clear() {
    static Ref<Texture> clear;
    return OnePixel(clear, Color::Clear());
}

void Texture::SetFilter(TextureFilter filter) {
    if (std::exchange(m_Filter, filter) == filter) return;
    m_SamplingStale = true;
    MarkChanged();
}

void Texture::SetWrap(TextureWrap wrap) {
    if (std::exchange(m_Wrap, wrap) == wrap) return;
    m_SamplingStale = true;
    MarkChanged();
}

const Bitmap& Texture::Pixels() {
    if (m_File) {
        m_Pixels = m_File->Decode(m_Size);
        // Dropped only after decoding, so a decoder that throws leaves the file in place.
        m_File.reset();
    }
    return m_Pixels;
}

void Texture::SetPixels(PixelRect block, std::span<const Color32> pixels) {
    // Decodes a pending file first; done later, that would overwrite the pasted block.
    Pixels();
    m_Pixels.Paste(block, pixels);
    if (!pixels.empty()) m_Changed = Union(m_Changed, block);
}

void Texture::Fill(Color32 color) {
    // A pending file would replace the fill when decoded, so it is dropped unread.
    m_File.reset();
    m_Pixels = Bitmap(m_Size, color);
    m_Changed = {0, 0, m_Size.x, m_Size.y};
}

void Texture::Apply() {
    if (m_Changed.width == 0) return;
    // Joined with what earlier calls left, since several may come before one upload.
    m_Stale = Union(m_Stale, std::exchange(m_Changed, {}));
    MarkChanged();
}

std::uint32_t Texture::DeviceHandle() {
    if (BindOrCreate()) {
        // This storage cannot change its size or level count later. It starts without defined
        // content, so everything counts as stale.
        glTexStorage2D(GL_TEXTURE_2D, m_FromFile ? LevelCount(m_Size) : 1, GL_RGBA8, m_Size.x, m_Size.y);
        m_Stale = {0, 0, m_Size.x, m_Size.y};
    }
    if (m_Stale.width > 0) m_FromFile ? UploadWithMipmaps() : UploadApplied();
    return m_Handle;
}

bool Texture::BindOrCreate() {
    const bool created = m_Handle == 0;
    if (created) {
        Window::EnsureContext();
        glGenTextures(1, &m_Handle);
    }
    glBindTexture(GL_TEXTURE_2D, m_Handle);
    if (std::exchange(m_SamplingStale, false)) {
        const bool smooth = m_Filter == TextureFilter::Linear;
        const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = m_Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // Only textures from a file have smaller levels to blend between. Magnifying has no mipmap
        // modes in GL.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth && m_FromFile ? GL_LINEAR_MIPMAP_LINEAR : filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return created;
}

bool Texture::IsOpaqueWhereSampled(Vec2 uvMin, Vec2 uvMax) {
    const OpacityMap* opacity = Opacity();
    // One NaN or infinite coordinate spoils the sum, and could not be converted to a texel below.
    if (!opacity || !std::isfinite(uvMin.x + uvMin.y + uvMax.x + uvMax.y)) return false;
    // Filtering reads the texels on either side of a coordinate, and one more on each side allows for its rounding.
    const Vec2 size(m_Size);
    const auto texel = [&](Vec2 uv, float offset) {
        // On 8 texels, uv 0.5 to 0.5 gives 2 to 5, and 0 to 1 gives -2 to 9. The clamp keeps huge
        // values within an int, yet still tells inside from outside.
        return Vec2i(glm::clamp(glm::floor(uv * size - 0.5f) + offset, Vec2(-2.f), size + 2.f));
    };
    const Vec2i low = texel(uvMin, -1.f), high = texel(uvMax, 2.f);
    const PixelRect whole{0, 0, m_Size.x, m_Size.y};
    const bool outside = glm::any(glm::lessThan(low, Vec2i(0))) || glm::any(glm::greaterThanEqual(high, m_Size));
    // Repeating brings in texels from the opposite side, so the whole texture has to be opaque.
    if (m_Wrap == TextureWrap::Repeat && outside) return opacity->IsOpaque(whole);
    const Vec2i first = glm::max(low, 0), last = glm::min(high, m_Size - 1);
    return opacity->IsOpaque({first.x, first.y, last.x - first.x + 1, last.y - first.y + 1});
}

const OpacityMap* Texture::Opacity() {
    // Minified, a mipmap mixes texels from further away.
    if (m_File || m_Changed.width > 0 || (m_FromFile && m_Filter == TextureFilter::Linear)) return nullptr;
    // The scan covers every pixel, so its result is kept until the version moves on.
    if (m_OpacityVersion != m_Version) {
        m_Opacity = OpacityMap(m_Size);
        m_Opacity.Set({0, 0, m_Size.x, m_Size.y}, m_Pixels.pixels);
        m_OpacityVersion = m_Version;
    }
    return &m_Opacity;
}

void Texture::UploadWithMipmaps() {
    // A picture that cannot be decoded is drawn as fully clear.
    if (!Guarded(this, [&] { Pixels(); })) Fill(Color::Clear());
    // A copy, so that bleeding colours does not alter what `Pixels` returns.
    Bitmap level = m_Pixels;
    for (int index = 0; index < LevelCount(m_Size); ++index) {
        // Each level halves the one before, but never below 1, as GL expects: 5 by 1, 2 by 1, 1 by
        // 1.
        if (index > 0) level = level.Resampled(glm::max(level.size / 2, 1));
        level.BleedColors();
        UploadLevel(index, level);
    }
    m_Stale = {};
}

void Texture::UploadApplied() {
    const PixelRect block = std::exchange(m_Stale, {});
    if (block.width == 0) return;
    // Rows of the block lie a full texture width apart in memory. The setting is global to the
    // context, so it is reset afterwards for uploads of tightly packed bitmaps.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, m_Size.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &m_Pixels.pixels[block.x + block.y * m_Size.x]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace Engine
