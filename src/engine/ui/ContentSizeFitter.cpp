/*
 * Sizes a rectangle per axis by what Layout::Measure reports for it: SetFit stores a mode and
 * marks the layout dirty, and Arrange applies what FittedSize returns.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Layout.h"

namespace Engine {

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.Add("horizontal", &ContentSizeFitter::m_Horizontal);
    fields.Add("vertical", &ContentSizeFitter::m_Vertical);
}

void ContentSizeFitter::SetFit(Axis axis, FitMode mode) {
    (axis == Axis::Horizontal ? m_Horizontal : m_Vertical) = mode;
    MarkDirty();
}

float ContentSizeFitter::FittedSize(Axis axis) const {
    const FitMode mode = axis == Axis::Horizontal ? m_Horizontal : m_Vertical;
    if (mode == FitMode::Unconstrained) return Along(GetRectTransform().GetRect().Size(), axis);
    const LayoutSize wish = Layout::Measure(GetRectTransform(), axis);
    return mode == FitMode::Min ? wish.min : wish.preferred;
}

void ContentSizeFitter::Arrange(Axis axis) {
    const float size = FittedSize(axis);
    // An unconstrained axis gets its own current size from FittedSize, so it compares equal and
    // the rectangle is left untouched.
    if (size != Along(GetRectTransform().GetRect().Size(), axis)) GetRectTransform().SetSize(axis, size);
}

}  // namespace Engine
