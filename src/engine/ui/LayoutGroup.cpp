/*
 * Supplies what concrete groups share: choosing the members, working out the room inside the
 * padding, and placing a child along one axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::m_Padding);
    fields.Add("alignment", &LayoutGroup::m_Alignment);
}

void LayoutGroup::OnDisable() {
    LayoutController::OnDisable();
    // The group was also a layout source, so a fitter beside it and the group above have to
    // measure again.
    Layout::MarkDirty(GetTransform());
}

const std::vector<RectTransform*>& LayoutGroup::Members() {
    // The same list is refilled each time, so calling this while looping over its result would
    // pull the list from under the loop.
    m_Members.clear();
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        RectTransform* child = GetTransform().Child(i).AsRect();
        if (!child || !child->Object().ActiveSelf()) continue;
        const LayoutElement* element = FindEnabled<LayoutElement>(child->Object());
        if (!element || !element->IgnoreLayout()) m_Members.push_back(child);
    }
    return m_Members;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return Along({m_Padding.x + m_Padding.z, m_Padding.y + m_Padding.w}, axis);
}

float LayoutGroup::Room(Axis axis) const {
    return Along(GetRectTransform().GetRect().Size(), axis) - PaddingAlong(axis);
}

float LayoutGroup::Start(Axis axis, float size) const {
    // With a width of 200, paddings of 10 and 30 and content of 100, the room is 160 and 60 is
    // spare; a share of 0.5 starts the content at 10 + 30 = 40.
    return Along({m_Padding.x, m_Padding.w}, axis) + (Room(axis) - size) * Along(SpareShare(m_Alignment), axis);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) {
    const Vec2 topLeft(0.f, 1.f);
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) {
        // Read before the anchors move, because the size delta is relative to the anchors. Writing
        // it back keeps the size on the axis that is not being placed.
        const Vec2 presentSize = child.GetRect().Size();
        child.SetAnchorMin(topLeft);
        child.SetAnchorMax(topLeft);
        child.SetSizeDelta(presentSize);
    }
    child.SetSize(axis, size);
    Vec2 position = child.AnchoredPosition();
    if (axis == Axis::Horizontal) {
        position.x = start + size * child.Pivot().x;
    } else {
        // Up is positive, so distances from the top are negated: start 20, size 40 and a pivot of
        // 0.5 give -40, the middle of -20 to -60.
        position.y = -start - size * (1.f - child.Pivot().y);
    }
    child.SetAnchoredPosition(position);
}

}  // namespace Engine
