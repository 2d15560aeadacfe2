#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/Atlas.h"

namespace Engine {

/// A picture with a pivot, a size in the world and a border for nine-slicing.
///
/// It loads from a ".svg", ".png" or ".jpg" file. A JSON file of the same stem may add any of
///
///     {"type": "Sprite", "pivot": [0.5, 0], "pixelsPerUnit": 100, "border": [24, 24, 24, 24], "packed": false}
///
/// The picture is rasterized for the size it is drawn at, in steps of two, so an SVG is crisp in any window whatever
/// size its file gives. Small results share the pages of the `Atlas`. "packed": false keeps the sprite on a texture of
/// its own, for shaders that expect coordinates from 0 to 1.
class Sprite final : public Asset {
public:
    struct Settings {
        static void Describe(Fields<Settings>& fields);

        Vec2 pivot{0.5f};  ///< As fractions of the size.
        float pixelsPerUnit = 100.f;
        Vec4 border;  ///< Left, bottom, right and top, in the sprite's pixels.
        bool packed = true;
        bool soft = false;  ///< A glow or shadow, which stretches well and so is never rasterized above its own size.
    };

    Sprite(PictureFile file, Settings settings);
    /// The whole of a texture that someone else owns.
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, Settings settings);

    /// In the sprite's own pixels.
    Vec2 Size() const { return m_Size; }
    Vec2 Pivot() const { return m_Settings.pivot; }
    float PixelsPerUnit() const { return m_Settings.pixelsPerUnit; }
    Vec4 Border() const { return m_Settings.border; }
    /// In world units, around the pivot.
    Rect LocalRect() const;

    /// The picture alone at its own size: for reading pixels, and for materials.
    Texture& GetTexture();

    /// Where to sample the sprite when one of its pixels covers `density` pixels of the screen. The first call for each
    /// step rasterizes, so call it only while drawing. A picture that cannot be decoded is logged once and is clear.
    TextureRegion Region(float density);
    /// Frees the pictures that were too large for the atlas. For a sprite that nothing shows any more; the next drawing
    /// rasterizes it again.
    void ReleaseLargePictures();

private:
    TextureRegion Rasterize(int step);

    std::optional<PictureFile> m_File;
    Settings m_Settings;
    Vec2 m_Size;
    Ref<Texture> m_Texture;
    std::map<int, TextureRegion> m_Regions;  ///< By the power of two of their density.
    std::vector<std::unique_ptr<Texture>> m_OwnTextures;
    bool m_Broken = false;
};

}  // namespace Engine
