#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite in the object's x-y plane, its pivot at the origin. Without a sprite it draws nothing, unless it has
/// a size: then a plain rectangle.
///
/// Stored, beside the fields of `Renderer`: "sprite", "color", "flipX", "flipY", "size", "tiled".
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_Sprite = sprite; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetFlipX(bool flip) { m_FlipX = flip; }

    /// In local units; the sprite's own until one is set.
    Vec2 Size() const;
    /// The sprite is stretched to it, its border keeping its thickness; or, when tiled, repeated from the bottom left.
    void SetSize(std::optional<Vec2> size) { m_Size = size; }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

private:
    /// A flipped axis has a negative size.
    Rect LocalRect() const;

    Ref<Sprite> m_Sprite;
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
    std::optional<Vec2> m_Size;
    bool m_Tiled = false;
};

}  // namespace Engine
