#pragma once

#include <vector>

#include "engine/text/Alignment.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSource.h"

namespace Engine {

/// Places its active children, whose anchors it moves to its top-left corner.
/// Stored: "padding" (left, bottom, right, top) and "alignment".
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Vec4 Padding() const { return m_Padding; }
    Alignment ChildAlignment() const { return m_Alignment; }

    bool ArrangesChildren() const final { return true; }

protected:
    /// The children that take part. Valid until the next call.
    const std::vector<RectTransform*>& Members();
    float PaddingAlong(Axis axis) const;
    /// The group's size less its padding.
    float Room(Axis axis) const;
    /// Where content of that size starts, from the left or top edge.
    float Start(Axis axis, float size) const;
    static void Place(RectTransform& child, Axis axis, float start, float size);

private:
    void OnDisable() override;

    Vec4 m_Padding;
    Alignment m_Alignment = Alignment::Center;
    std::vector<RectTransform*> m_Members;
};

}  // namespace Engine
