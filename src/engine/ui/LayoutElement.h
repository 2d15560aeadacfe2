#pragma once

#include "engine/ui/LayoutSource.h"

namespace Engine {

/// Overrides the size that its object asks of a group or fitter, or keeps the object out of its parent's group.
/// Stored: "minWidth", "preferredWidth", "flexibleWidth", the same for "Height", and "ignoreLayout".
class LayoutElement final : public Component, public LayoutSource {
public:
    static void Describe(Fields<LayoutElement>& fields);

    void SetSize(Axis axis, LayoutSize size);
    bool IgnoreLayout() const { return m_IgnoreLayout; }

    LayoutSize Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_MinWidth = -1.f;
    float m_PreferredWidth = -1.f;
    float m_FlexibleWidth = -1.f;
    float m_MinHeight = -1.f;
    float m_PreferredHeight = -1.f;
    float m_FlexibleHeight = -1.f;
    bool m_IgnoreLayout = false;
};

}  // namespace Engine
