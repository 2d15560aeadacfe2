/*
 * Rasterizes a picture at its own size times a power of two that suits the density on screen, and
 * keeps the result for each step. `Region` chooses the step, and `Rasterize` makes a missing one,
 * in the atlas or as a texture the sprite owns. A sprite made from a texture has no file and
 * returns that texture at any density.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/DeviceTexture.h"

namespace Engine {

namespace {

// Bounds on what a sprite is rasterized at, so that one which is stretched far or shrinks to nothing stays cheap.
constexpr int MAX_STEP = 4;
constexpr float MAX_ENLARGED_SIDE = 2400.f;
constexpr float MIN_REDUCED_SIDE = 12.f;

/// Stretching a picture by this much shows no blur, and saves the next step.
constexpr float TOLERATED_STRETCH = 1.06f;

}  // namespace

void Sprite::Settings::Describe(Fields<Settings>& fields) {
    fields.Add("pivot", &Settings::pivot);
    fields.Add("pixelsPerUnit", &Settings::pixelsPerUnit);
    fields.Add("border", &Settings::border);
    fields.Add("packed", &Settings::packed);
    fields.Add("soft", &Settings::soft);
}

Sprite::Sprite(PictureFile file, Settings settings)
    : m_File(std::move(file)), m_Settings(settings), m_Size(m_File->Size()) {
    // Written as a negation so that NaN is refused too.
    if (!(settings.pixelsPerUnit > 0.f)) throw ArgumentError("\"pixelsPerUnit\" must be above 0.");
}

Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, Settings()) {}

Sprite::Sprite(Ref<Texture> texture, Settings settings)
    : m_Settings(settings), m_Size(texture->Size()), m_Texture(texture) {}

Rect Sprite::LocalRect() const {
    const Vec2 size = m_Size / PixelsPerUnit();
    return Rect::FromMinMax(-Pivot() * size, (1.f - Pivot()) * size);
}

Texture& Sprite::GetTexture() {
    if (m_File && !m_Texture) {
        m_Texture = *m_OwnTextures.emplace_back(std::make_unique<Texture>(*m_File));
        m_Texture->SetName(Name());
    }
    return *m_Texture;
}

TextureRegion Sprite::Region(float density) {
    if (!m_File) return {m_Texture};

    const float side = std::max(m_Size.x, m_Size.y);
    int step = 0;
    float scale = 1.f;
    // A vector picture with a side of 100 at density 3 goes to scale 2, then 4, where 3 no longer
    // exceeds 4.24: step 2, 400 pixels.
    while (m_File->IsVector() && !m_Settings.soft && step < MAX_STEP && density > scale * TOLERATED_STRETCH &&
           side * scale * 2.f <= MAX_ENLARGED_SIDE) {
        ++step;
        scale *= 2.f;
    }
    // Bitmaps shrink too: at density 0.5 a side of 100 becomes 50, step -1.
    while (density <= scale / 2.f * TOLERATED_STRETCH && side * scale / 2.f >= MIN_REDUCED_SIDE) {
        --step;
        scale /= 2.f;
    }

    const auto known = m_Regions.find(step);
    return known != m_Regions.end() ? known->second : m_Regions[step] = Rasterize(step);
}

void Sprite::ReleaseLargePictures() {
    // The texture that `GetTexture` handed out stays. The regions come second, as they are
    // recognized by their texture being gone.
    std::erase_if(m_OwnTextures, [this](const auto& texture) { return texture.get() != m_Texture.Get(); });
    std::erase_if(m_Regions, [](const auto& entry) { return !entry.second.texture; });
}

TextureRegion Sprite::Rasterize(int step) {
    Bitmap picture({1, 1});
    // Once decoding has failed, the short circuit skips it for later steps and the single pixel
    // stands in. Rounding up keeps thin pictures at 1 pixel or more.
    m_Broken = m_Broken || !Guarded(this, [&] { picture = m_File->Decode(glm::ceil(m_Size * std::ldexp(1.f, step))); });
    picture.BleedColors();
    if (m_Settings.packed && std::max(picture.size.x, picture.size.y) <= Atlas::MAX_SIDE) return Atlas::Add(picture);
    return {*m_OwnTextures.emplace_back(std::make_unique<DeviceTexture>(std::move(picture)))};
}

}  // namespace Engine
