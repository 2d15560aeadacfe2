/*
 * Turns a sprite into quads in local space. `CutAxis` divides each axis into strips, and every
 * pair of a row and a column becomes one quad, so stretching, borders and tiling share one path.
 * `Draw` first chooses the region for the size on screen, then cuts the axes and hands the quads
 * to the painter with the object's matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

namespace {

/// A stretch of one axis: where it lies, as fractions of the drawn size, and what it shows, as fractions of the sprite.
struct Strip {
    float from, to;
    float shownFrom, shownTo;
};

constexpr int MAX_TILES = 256;

/// `length` is the drawn size over the sprite's own; the borders are fractions of the sprite.
void CutAxis(std::vector<Strip>& strips, float length, float lowBorder, float highBorder, bool tiled) {
    strips.clear();
    // No strips means no quads; the negation catches NaN too.
    if (!(length > 0.f)) return;
    // With length 2 and borders of 0.25, each border takes 0.125 of the drawn size. When the
    // borders do not fit, they shrink to meet: at length 0.25 both end at 0.5.
    const float borderScale = 1.f / std::max(length, lowBorder + highBorder);
    const float low = lowBorder * borderScale, high = 1.f - highBorder * borderScale;
    const float middle = 1.f - lowBorder - highBorder;
    // The lower limit bounds the number of tiles, and keeps the step above 0 when the borders
    // leave no middle.
    const float tile = tiled ? std::max(middle / length, 1.f / MAX_TILES) : high - low;

    if (lowBorder > 0.f) strips.push_back({0.f, low, 0.f, lowBorder});
    // The small margin keeps rounding from adding a sliver as one more tile.
    for (float from = low; from < high - 1e-5f; from += tile) {
        const float to = std::min(from + tile, high);
        // The last tile is cut, not squeezed: at length 2.5 without borders a tile is 0.4, and the
        // third, from 0.8 to 1, shows half the sprite.
        strips.push_back({from, to, lowBorder, lowBorder + middle * (to - from) / tile});
    }
    if (highBorder > 0.f) strips.push_back({high, 1.f, 1.f - highBorder, 1.f});
}

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &SpriteRenderer::m_Sprite);
    fields.Add("color", &SpriteRenderer::m_Color);
    fields.Add("flipX", &SpriteRenderer::m_FlipX);
    fields.Add("flipY", &SpriteRenderer::m_FlipY);
    fields.Add("size", &SpriteRenderer::m_Size);
    fields.Add("tiled", &SpriteRenderer::m_Tiled);
}

Vec2 SpriteRenderer::Size() const {
    return m_Size ? *m_Size : m_Sprite ? m_Sprite->LocalRect().Size() : Vec2();
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 pivot = m_Sprite ? m_Sprite->Pivot() : Vec2(0.5f);
    // Flipping a width of 2 around a centred pivot gives x from 1 to -1.
    const Vec2 size = Size() * Vec2(m_FlipX ? -1.f : 1.f, m_FlipY ? -1.f : 1.f);
    return Rect::FromMinMax(-pivot * size, (1.f - pivot) * size);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return ToWorld({Vec3(rect.Min(), 0.f), Vec3(rect.Max(), 0.f)});
}

void SpriteRenderer::Draw(Painter& painter) {
    const Transform& transform = GetTransform();
    const Vec2 scale = glm::abs(Vec2(transform.WorldScale()));
    // The product is 0 as soon as one factor is, which also covers having neither sprite nor size.
    if (m_Color.a <= 0.f || scale.x * scale.y * Size().x * Size().y == 0.f) return;

    Vec2 length(1.f);
    Vec4 border;
    TextureRegion region;
    if (m_Sprite) {
        length = glm::abs(Size()) / m_Sprite->LocalRect().Size();
        border = m_Sprite->Border() / Vec4(m_Sprite->Size(), m_Sprite->Size());
        // Tiles and borders keep the sprite's own scale, so the drawn size counts only for plain
        // stretching. The root below averages the axes: 4 by 1 counts as 2.
        const Vec2 stretch = m_Tiled || border != Vec4() ? scale : scale * length;
        region = m_Sprite->Region(painter.PixelsPerUnit(transform.Position()) * std::sqrt(stretch.x * stretch.y) /
                                  m_Sprite->PixelsPerUnit());
    } else {
        region = Atlas::White();
    }

    // Static to reuse their memory between draws, so `Draw` must not run on two threads at once.
    static std::vector<Strip> columns, rows;
    static std::vector<Vertex> vertices;
    CutAxis(columns, length.x, border.x, border.z, m_Tiled);
    CutAxis(rows, length.y, border.y, border.w, m_Tiled);
    vertices.clear();
    const Rect rect = LocalRect();
    const auto add = [&](Vec2 place, Vec2 shown) {
        vertices.push_back({Vec3(rect.Min() + place * rect.Size(), 0.f), region.At(shown), m_Color, {place, 0.f, 0.f}});
    };
    for (const Strip& y : rows) {
        for (const Strip& x : columns) {
            add({x.from, y.from}, {x.shownFrom, y.shownFrom});
            add({x.from, y.to}, {x.shownFrom, y.shownTo});
            add({x.to, y.to}, {x.shownTo, y.shownTo});
            add({x.to, y.from}, {x.shownTo, y.shownFrom});
        }
    }
    Paint paint = PaintOf();
    // Takes the place of the material's main texture when the pass is bound.
    paint.texture = region.texture.Get();
    painter.Quads(paint, vertices, &transform.LocalToWorld());
}

}  // namespace Engine
