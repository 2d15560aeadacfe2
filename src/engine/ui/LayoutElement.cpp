/*
 * Holds fixed size wishes for its object and reports them as a layout source. Changing, enabling
 * or disabling it alters no rectangle, so the controllers' stamps would not notice; each of these
 * therefore calls Layout::MarkDirty.
 */
#include "engine/ui/LayoutElement.h"

#include <tuple>

#include "engine/ui/Layout.h"

namespace Engine {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("minWidth", &LayoutElement::m_MinWidth);
    fields.Add("preferredWidth", &LayoutElement::m_PreferredWidth);
    fields.Add("flexibleWidth", &LayoutElement::m_FlexibleWidth);
    fields.Add("minHeight", &LayoutElement::m_MinHeight);
    fields.Add("preferredHeight", &LayoutElement::m_PreferredHeight);
    fields.Add("flexibleHeight", &LayoutElement::m_FlexibleHeight);
    fields.Add("ignoreLayout", &LayoutElement::m_IgnoreLayout);
}

void LayoutElement::SetSize(Axis axis, LayoutSize size) {
    (axis == Axis::Horizontal ? std::tie(m_MinWidth, m_PreferredWidth, m_FlexibleWidth)
                              : std::tie(m_MinHeight, m_PreferredHeight, m_FlexibleHeight)) =
        std::tie(size.min, size.preferred, size.flexible);
    Layout::MarkDirty(GetTransform());
}

LayoutSize LayoutElement::Measure(Axis axis) {
    // Numbers left at -1 pass through unchanged, and Layout::Measure then takes them from the
    // other sources: setting only a minimum width keeps the preferred width of a text beside it.
    if (axis == Axis::Horizontal) return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
    return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

void LayoutElement::OnEnable() {
    Layout::MarkDirty(GetTransform());
}

void LayoutElement::OnDisable() {
    Layout::MarkDirty(GetTransform());
}

}  // namespace Engine
