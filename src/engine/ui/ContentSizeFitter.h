#pragma once

#include "engine/ui/LayoutController.h"

namespace Engine {

enum class FitMode { Unconstrained, Min, Preferred };

/// Gives its rectangle the size that the object's text, image or group asks for. Stored: "horizontal", "vertical".
class ContentSizeFitter final : public LayoutController {
public:
    static void Describe(Fields<ContentSizeFitter>& fields);

    void SetFit(Axis axis, FitMode mode);
    /// The size that the rectangle has once it is arranged.
    float FittedSize(Axis axis) const;
    void Arrange(Axis axis) override;

private:
    FitMode m_Horizontal = FitMode::Unconstrained;
    FitMode m_Vertical = FitMode::Unconstrained;
};

}  // namespace Engine
