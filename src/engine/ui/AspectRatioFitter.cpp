#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

namespace Engine {

void AspectRatioFitter::Describe(Fields<AspectRatioFitter>& fields) {
    fields.Add("mode", &AspectRatioFitter::m_Mode);
    fields.Add("ratio", &AspectRatioFitter::m_Ratio);
}

void AspectRatioFitter::Arrange(Axis /*axis*/) {
    if (m_Ratio <= 0.f) return;
    RectTransform& rect = GetRectTransform();
    if (m_Mode == AspectMode::WidthControlsHeight) return rect.SetSize(Axis::Vertical, rect.GetRect().width / m_Ratio);
    if (m_Mode == AspectMode::HeightControlsWidth)
        return rect.SetSize(Axis::Horizontal, rect.GetRect().height * m_Ratio);

    const RectTransform* parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
    if (!parent) return;
    const auto [inside, around] = std::minmax({parent->GetRect().width, parent->GetRect().height * m_Ratio});
    const float width = m_Mode == AspectMode::FitInParent ? inside : around;
    rect.SetSize(Axis::Horizontal, width);
    rect.SetSize(Axis::Vertical, width / m_Ratio);
}

}  // namespace Engine
