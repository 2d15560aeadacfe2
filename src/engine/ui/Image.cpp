/*
 * Builds the quads of a sprite, whole or in nine slices, and cuts them down to the filled part.
 * PrepareMesh chooses the texture region for the size on screen and marks the mesh dirty when it
 * changed. PopulateMesh reads that stored region, so it relies on the order kept by
 * Graphic::CurrentMesh. Setters that affect Measure mark the layout dirty too, the others only the
 * mesh.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

/// From the centre towards that side.
Vec2 Towards(FillOrigin origin) {
    // Indexed by FillOrigin, so the order must stay Left, Top, Right, Bottom.
    const Vec2 directions[] = {{-1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}, {0.f, -1.f}};
    return directions[static_cast<int>(origin)];
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::m_Sprite);
    fields.Add("type", &Image::m_ImageType);
    fields.Add("borderScale", &Image::m_BorderScale);
    fields.Add("fillCenter", &Image::m_FillCenter);
    fields.Add("preserveAspect", &Image::m_PreserveAspect);
    fields.Add("fill", &Image::m_Fill);
    fields.Add("fillOrigin", &Image::m_FillOrigin);
    fields.Add("clockwise", &Image::m_Clockwise);
    fields.Add("fillAmount", &Image::m_FillAmount);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    m_Sprite = sprite;
    SetMeshDirty();
    Layout::MarkDirty(GetTransform());
}

void Image::SetImageType(ImageType type) {
    m_ImageType = type;
    SetMeshDirty();
    Layout::MarkDirty(GetTransform());
}

void Image::SetPreserveAspect(bool preserve) {
    m_PreserveAspect = preserve;
    SetMeshDirty();
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
    m_Fill = method;
    m_FillOrigin = origin;
    m_Clockwise = clockwise;
    SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (std::exchange(m_FillAmount, amount) != amount) SetMeshDirty();
}

LayoutSize Image::Measure(Axis axis) {
    if (!m_Sprite) return {};
    const Vec4 border = m_Sprite->Border() * m_BorderScale;
    // A sliced image asks only for room for its borders, since its middle can stretch; any other
    // asks for the sprite's full size.
    return {.preferred = Along(IsSliced() ? Vec2(border.x + border.z, border.y + border.w) : m_Sprite->Size(), axis)};
}

bool Image::IsSliced() const {
    return m_ImageType == ImageType::Sliced && m_Sprite && m_Sprite->Border() != Vec4();
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetRectTransform().GetRect();
    if (!m_PreserveAspect || !m_Sprite) return rect;
    // The smaller ratio wins, so the whole sprite fits: 100 by 50 in a rectangle of 300 by 100 has
    // ratios 3 and 2 and is drawn 200 by 100. The pivot divides the 100 left over, so 0.5 centres
    // it.
    const Vec2 room = rect.Size() / m_Sprite->Size();
    const Vec2 size = m_Sprite->Size() * std::min(room.x, room.y);
    const Vec2 min = rect.Min() + (rect.Size() - size) * GetRectTransform().Pivot();
    return Rect::FromMinMax(min, min + size);
}

float Image::FittedBorderScale(const Rect& rect) const {
    const Vec4 border = m_Sprite->Border();
    // With borders of 20 on both sides and a width of 30, room.x is 30 / 40 = 0.75, which caps the
    // scale. The floor of 1 avoids a division by zero on an axis without borders.
    const Vec2 room = rect.Size() / glm::max(Vec2(border.x + border.z, border.y + border.w), Vec2(1.f));
    return std::min({m_BorderScale, room.x, room.y});
}

void Image::PrepareMesh(float pixelsPerUnit) {
    TextureRegion region;
    const Rect rect = DrawnRect();
    if (m_Sprite && rect.width > 0.f && rect.height > 0.f) {
        const Vec2 stretch = rect.Size() / m_Sprite->Size();
        // Slices are judged by the scale of their borders, other images by the larger of their two
        // stretches.
        region =
            m_Sprite->Region(pixelsPerUnit * (IsSliced() ? FittedBorderScale(rect) : std::max(stretch.x, stretch.y)));
    }
    if (region.texture != m_Region.texture || region.uv != m_Region.uv) SetMeshDirty();
    m_Region = region;
}

void Image::PopulateMesh(UIMesh& mesh) {
    const Rect rect = DrawnRect();
    if (rect.width <= 0.f || rect.height <= 0.f) return;
    if (IsSliced()) {
        AddSlices(mesh, rect);
    } else {
        mesh.AddQuad(rect, GetColor(), m_Region.texture, m_Region.uv);
    }
    if (m_Fill == FillMethod::None || m_FillAmount >= 1.f) return;
    if (m_FillAmount <= 0.f) return mesh.quads.clear();
    m_Fill == FillMethod::Linear ? CutLinear(mesh, rect) : CutRadial(mesh, rect);
}

void Image::AddSlices(UIMesh& mesh, const Rect& rect) const {
    const Vec4 border = m_Sprite->Border();
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    const float scale = FittedBorderScale(rect);
    // The rectangle is cut at the scaled borders but the texture at the unscaled ones, so shrunken
    // corners still show their whole picture.
    const Vec2 cuts[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const Vec2 uvs[] = {m_Region.uv.Min(), m_Region.At(low / m_Sprite->Size()),
                        m_Region.At(1.f - high / m_Sprite->Size()), m_Region.uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) {
                return Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            const Rect slice = cell(cuts);
            const bool wanted = m_FillCenter || x != 1 || y != 1;
            if (wanted && slice.width > 0.f && slice.height > 0.f)
                mesh.AddQuad(slice, GetColor(), m_Region.texture, cell(uvs));
        }
    }
}

void Image::CutLinear(UIMesh& mesh, const Rect& rect) const {
    const Vec2 side = Towards(m_FillOrigin);
    // With Left and an amount of 0.25 on a width of 100, the line lies 25 to the left of the
    // centre, and the quarter beyond it remains.
    mesh.Clip(rect.Center() + side * rect.Size() * (0.5f - m_FillAmount), side);
}

void Image::CutRadial(UIMesh& mesh, const Rect& rect) const {
    const float turn = m_Clockwise ? -1.f : 1.f;
    const auto ahead = [&](Vec2 direction) { return Vec2(-direction.y, direction.x) * turn; };
    const Vec2 start = Towards(m_FillOrigin);
    const float angle = m_FillAmount * 2.f * PI;
    // Scaling by the size fits the angle to the rectangle's shape, so an amount of 0.125 points at
    // a corner whatever the proportions.
    const Vec2 end = (start * std::cos(angle) + ahead(start) * std::sin(angle)) * rect.Size();

    // Each half of the turn is convex, and so can be cut by straight lines.
    UIMesh secondHalf = m_FillAmount > 0.5f ? mesh : UIMesh();
    // Above 0.5 this half stays whole and the end line cuts the second, which was copied before
    // this clip. Up to 0.5 the second mesh is empty and the end line cuts this one.
    mesh.Clip(rect.Center(), ahead(start));
    secondHalf.Clip(rect.Center(), -ahead(start));
    (m_FillAmount > 0.5f ? secondHalf : mesh).Clip(rect.Center(), -ahead(end));
    mesh.quads.insert(mesh.quads.end(), secondHalf.quads.begin(), secondHalf.quads.end());
}

}  // namespace Engine
