/*
 * Works out a UI element's rectangle and local position from its anchors, pivot, anchored position
 * and size delta. Setters change those stored values and then run `FollowParent`, which derives
 * the rest and notifies the children when the rectangle changed. `OnMoved` goes the other way and
 * derives the anchored position from the local one.
 */
#include "engine/scene/RectTransform.h"

namespace Engine {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Inherit<Transform>();
    fields.Add("anchorMin", &RectTransform::m_AnchorMin);
    fields.Add("anchorMax", &RectTransform::m_AnchorMax);
    fields.Add("pivot", &RectTransform::m_Pivot);
    fields.Add("anchoredPosition", &RectTransform::m_AnchoredPosition);
    fields.Add("sizeDelta", &RectTransform::m_SizeDelta);
    fields.AfterLoad(&RectTransform::FollowParent);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = m_Rect.Min(), max = m_Rect.Max();
    return {TransformPoint({min, 0.f}), TransformPoint({min.x, max.y, 0.f}), TransformPoint({max, 0.f}),
            TransformPoint({max.x, min.y, 0.f})};
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    // Depth goes first, since `FollowParent` keeps the z it finds and sets only x and y.
    Place({Vec2(LocalPosition()), position.z});
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // With a pivot of 0.5, offsets (10, 20) and (110, 70) give a size delta of (100, 50) and an
    // anchored position of (60, 45). Both are set before the one update.
    m_SizeDelta = max - min;
    m_AnchoredPosition = min + m_SizeDelta * m_Pivot;
    FollowParent();
}

void RectTransform::SetSize(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    Vec2 delta = m_SizeDelta;
    // In a parent 400 wide with anchors at 0 and 1, a width of 300 needs a delta of -100.
    delta[index] = size - AnchorBox().Size()[index];
    SetSizeDelta(delta);
}

void RectTransform::Set(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) FollowParent();
}

Rect RectTransform::AnchorBox() const {
    const Ref<Transform> parent = Parent();
    const RectTransform* parentRect = parent ? parent->AsRect() : nullptr;
    if (!parentRect) return {};
    const Rect& box = parentRect->m_Rect;
    return Rect::FromMinMax(box.Min() + box.Size() * m_AnchorMin, box.Min() + box.Size() * m_AnchorMax);
}

void RectTransform::OnMoved() {
    const Rect box = AnchorBox();
    m_AnchoredPosition = Vec2(LocalPosition()) - (box.Min() + box.Size() * m_Pivot);
}

void RectTransform::FollowParent() {
    const Rect box = AnchorBox();
    Place({box.Min() + box.Size() * m_Pivot + m_AnchoredPosition, LocalPosition().z});
    const Vec2 size = box.Size() + m_SizeDelta;
    const Rect rect{-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    // The rectangle is relative to the pivot, so a mere move leaves it equal and the update stops
    // here.
    if (std::exchange(m_Rect, rect) == rect) return;
    ++m_RectVersion;
    NotifyChildren();
}

}  // namespace Engine
