/*
 * Gives a texture the framebuffer that lets it be drawn into, reads its pixels back, and keeps a
 * pool of textures for short use. Construction and loading only check the settings; DeviceHandle
 * makes the device objects at first use, and every way of binding goes through it. A Temporary
 * takes a texture out of the pool and its destructor puts it back, until TrimPool frees it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/render/Gl.h"

namespace Engine {

namespace {

struct Pooled {
    std::unique_ptr<RenderTexture> texture;
    std::int64_t lastUsedFrame;
};

// A texture put back in frame 100 is still kept in frame 220, where the difference is 120, and is
// freed by a trim in frame 221.
constexpr int FRAMES_KEPT_IN_POOL = 120;

std::vector<Pooled> s_Pool;

}  // namespace

// Only an exact match of size and format is reused, and it comes as its last user left it. A
// texture in use is not in the pool, so two Temporaries cannot share one.
RenderTexture::Temporary::Temporary(Vec2i size, TextureFormat format) {
    const auto match = std::ranges::find_if(s_Pool, [&](const Pooled& pooled) {
        return pooled.texture->Size() == size && pooled.texture->Format() == format;
    });
    if (match == s_Pool.end()) {
        m_Texture = std::make_unique<RenderTexture>(size, format);
    } else {
        // The texture is moved out before its entry is erased; erasing first would destroy it.
        m_Texture = std::move(match->texture);
        s_Pool.erase(match);
    }
}

RenderTexture::Temporary::Temporary(Temporary&&) noexcept = default;

// After the swap, the other variable holds the texture that this one had, and returns it to the
// pool when it is destroyed.
RenderTexture::Temporary& RenderTexture::Temporary::operator=(Temporary&& other) noexcept {
    std::swap(m_Texture, other.m_Texture);
    return *this;
}

RenderTexture::Temporary::~Temporary() {
    // A moved-from Temporary is empty and returns nothing. Without a context the texture is simply
    // destroyed.
    if (m_Texture && Window::HasContext()) s_Pool.push_back({std::move(m_Texture), Time::FrameCount()});
}

void RenderTexture::TrimPool(bool all) {
    std::erase_if(s_Pool, [&](const Pooled& pooled) {
        return all || Time::FrameCount() - pooled.lastUsedFrame > FRAMES_KEPT_IN_POOL;
    });
}

void RenderTexture::Describe(Fields<RenderTexture>& fields) {
    fields.Add("size", &RenderTexture::m_Size);
    fields.Add("format", &RenderTexture::m_Format);
    // Loading fills the fields without the sizing constructor, so the same check has to run
    // afterwards.
    fields.AfterLoad(&RenderTexture::Configure);
}

RenderTexture::RenderTexture(Vec2i size, TextureFormat format) : m_Format(format) {
    m_Size = size;
    Configure();
}

// GL ignores the name 0 when deleting, so a texture that was never used or never had a depth
// buffer needs no special case.
RenderTexture::~RenderTexture() {
    if (!Window::HasContext()) return;
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteRenderbuffers(1, &m_DepthBuffer);
}

void RenderTexture::Configure() {
    if (m_Size.x < 1 || m_Size.y < 1) throw ArgumentError("A render texture is at least 1 by 1.");
    // OpenGL ES does not guarantee linear filtering for 32-bit float textures.
    if (m_Format == TextureFormat::RFloat) SetFilter(TextureFilter::Nearest);
}

std::uint32_t RenderTexture::DeviceFormat() const {
    switch (m_Format) {
        case TextureFormat::RgbaHalf: return GL_RGBA16F;
        case TextureFormat::RFloat: return GL_R32F;
        case TextureFormat::Depth: return GL_DEPTH_COMPONENT24;
        default: return GL_RGBA8;
    }
}

std::uint32_t RenderTexture::DeviceHandle() {
    if (BindOrCreate()) CreateStorage();
    UploadApplied();
    return m_Handle;
}

void RenderTexture::CreateStorage() {
    const bool depth = m_Format == TextureFormat::Depth;
    // This storage is immutable: the size and format cannot change for this texture object
    // afterwards.
    glTexStorage2D(GL_TEXTURE_2D, 1, DeviceFormat(), m_Size.x, m_Size.y);
    if (depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    // The first use may be as a material's texture, in the middle of drawing elsewhere.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const bool clipping = glIsEnabled(GL_SCISSOR_TEST);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Handle,
                           0);
    // The scissor test also limits glClear, so a clip rectangle left on by the caller would leave
    // part of the new texture uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (clipping) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void RenderTexture::BindAsTarget(bool withDepth) {
    BindToDrawAgain(withDepth);
    MarkChanged();
}

void RenderTexture::BindToDrawAgain(bool withDepth) {
    // Called for its effect: it makes the framebuffer at first use.
    DeviceHandle();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // The depth buffer stays attached once made, also for later calls without depth. A depth
    // texture needs none, being the depth attachment itself.
    if (withDepth && !m_DepthBuffer && m_Format != TextureFormat::Depth) {
        glGenRenderbuffers(1, &m_DepthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_Size.x, m_Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DepthBuffer);
    }
}

// Pixels and ReadValues each read one kind of format from the device and convert from the other
// for the rest. Rgba8 is read here and the float formats there, so the calls between them do not
// go round in circles. For a depth texture this raises the error of ReadValues.
const Bitmap& RenderTexture::Pixels() {
    m_Pixels = Bitmap(m_Size);
    if (m_Format == TextureFormat::Rgba8) {
        BindAsTarget();
        glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.pixels.data());
    } else {
        std::ranges::transform(ReadValues(), m_Pixels.pixels.begin(), [](Vec4 v) { return Color{v.r, v.g, v.b, v.a}; });
    }
    return m_Pixels;
}

std::vector<Vec4> RenderTexture::ReadValues() {
    if (m_Format == TextureFormat::Depth) throw InvalidOperationError("A depth texture cannot be read back.");
    // The cast comes before the product, which is then not computed as an int.
    std::vector<Vec4> values(static_cast<std::size_t>(m_Size.x) * m_Size.y);
    if (m_Format == TextureFormat::Rgba8) {
        // Bytes become fractions: 51 reads as 0.2 and 255 as 1.
        std::ranges::transform(Pixels().pixels, values.begin(),
                               [](Color32 c) { return Vec4(c.r, c.g, c.b, c.a) / 255.f; });
    } else {
        BindAsTarget();
        // Channels that the format lacks are filled in by GL: an RFloat pixel of 2.5 reads as
        // (2.5, 0, 0, 1).
        glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_FLOAT, values.data());
    }
    return values;
}

}  // namespace Engine
