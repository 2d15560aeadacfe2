#pragma once

#include "engine/ui/LayoutController.h"

namespace Engine {

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its rectangle's width over height at "ratio", in the way that "mode" says.
class AspectRatioFitter final : public LayoutController {
public:
    static void Describe(Fields<AspectRatioFitter>& fields);

    float Ratio() const { return m_Ratio; }
    void Arrange(Axis axis) override;

private:
    AspectMode m_Mode = AspectMode::FitInParent;
    float m_Ratio = 1.f;
};

}  // namespace Engine
