#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// A row from the left or a column from the top. Children keep their own size unless the group controls it.
///
/// Stored: "spacing"; "controlWidth" and "controlHeight", which give each child the size its layout sources ask for;
/// "expandWidth" and "expandHeight", which share the spare room out among all children. All are off by default.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayoutGroup>& fields);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : m_Direction(direction) {}

private:
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? m_ControlWidth : m_ControlHeight; }
    LayoutSize MeasureChild(const RectTransform& child, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);

    Axis m_Direction;
    float m_Spacing = 0.f;
    bool m_ControlWidth = false;
    bool m_ControlHeight = false;
    bool m_ExpandWidth = false;
    bool m_ExpandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace Engine
