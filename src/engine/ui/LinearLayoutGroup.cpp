/*
 * Lays members out one after another along the group's direction and each on its own across it.
 * Both Measure and the arranging methods take a child's wish from MeasureChild, so what the group
 * asks for matches what it hands out.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Layout.h"

namespace Engine {

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("spacing", &LinearLayoutGroup::m_Spacing);
    fields.Add("controlWidth", &LinearLayoutGroup::m_ControlWidth);
    fields.Add("controlHeight", &LinearLayoutGroup::m_ControlHeight);
    fields.Add("expandWidth", &LinearLayoutGroup::m_ExpandWidth);
    fields.Add("expandHeight", &LinearLayoutGroup::m_ExpandHeight);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    m_Spacing = spacing;
    // The spacing is not part of the stamp, so the change has to be announced.
    MarkDirty();
}

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
    LayoutSize size;
    if (Controls(axis)) {
        size = Layout::Measure(child, axis);
    } else {
        const ContentSizeFitter* fitter = FindEnabled<ContentSizeFitter>(child.Object());
        // Parents are arranged before children, so a fitter on the child has not resized it yet in
        // this pass; its result is asked for in advance.
        const float own = fitter ? fitter->FittedSize(axis) : Along(child.GetRect().Size(), axis);
        // Equal min and preferred keep a child that the group does not control from being
        // squeezed.
        size = {own, own, 0.f};
    }
    if (axis == Axis::Horizontal ? m_ExpandWidth : m_ExpandHeight) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) {
    const auto combine = [&](float a, float b) { return axis == m_Direction ? a + b : std::max(a, b); };
    const auto& members = Members();
    LayoutSize total{0.f, 0.f, 0.f};
    for (const RectTransform* child : members) {
        const LayoutSize size = MeasureChild(*child, axis);
        total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
                 combine(total.flexible, size.flexible)};
    }
    float fixed = PaddingAlong(axis);
    // The check for empty also keeps the unsigned size() - 1 from wrapping round.
    if (axis == m_Direction && !members.empty()) fixed += m_Spacing * static_cast<float>(members.size() - 1);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    axis == m_Direction ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    const LayoutSize total = Measure(axis);
    const float available = Along(GetRectTransform().GetRect().Size(), axis);
    // How far all children grow from min to preferred. With totals of 100 and 200 and 150
    // available it is 0.5, so children wishing 40 to 80 and 60 to 120 get 60 and 90.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, available);
    // Only room beyond the preferred total is shared: 260 available, 200 preferred and 3 flexible
    // give 20 per unit.
    const float perFlexible = total.flexible > 0.f ? std::max(available - total.preferred, 0.f) / total.flexible : 0.f;
    const float used = Lerp(total.min, total.preferred, towardsPreferred) + perFlexible * total.flexible;

    // The totals include the padding, which Start adds by itself, so it is taken off here.
    float start = Start(axis, used - PaddingAlong(axis));
    for (RectTransform* child : Members()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        const float cell = Lerp(wish.min, wish.preferred, towardsPreferred) + perFlexible * wish.flexible;
        const float size = Controls(axis) ? cell : wish.preferred;
        // An expanded cell can be larger than a child that keeps its own size; the child is then
        // aligned within the cell.
        Place(*child, axis, start + (cell - size) * Along(SpareShare(ChildAlignment()), axis), size);
        start += cell + m_Spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    for (RectTransform* child : Members()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        const bool stretches = Controls(axis) && wish.flexible > 0.f;
        // The minimum wins over the room: in a room of 100, a child with min 120 and preferred 150
        // gets 120 and sticks out.
        const float size = std::max(wish.min, stretches ? Room(axis) : std::min(Room(axis), wish.preferred));
        Place(*child, axis, Start(axis, size), size);
    }
}

}  // namespace Engine
