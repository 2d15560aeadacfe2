#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Transform.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

/// The transform of a UI element: a rectangle tied to its parent's by two anchors, given as fractions of the parent.
/// Its size is that of the anchors' box plus the size delta, and its pivot lies at the anchored position from the same
/// relative point of that box. The local position is the pivot's; setting either position changes the other.
/// Rectangles are always current: a change reaches the descendants at once.
class RectTransform final : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// In local space, where the pivot is the origin.
    const Rect& GetRect() const { return m_Rect; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Changes whenever `GetRect` does.
    std::uint32_t RectVersion() const { return m_RectVersion; }

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vec3 AnchoredPosition3D() const { return {m_AnchoredPosition, LocalPosition().z}; }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    /// The lower-left corner from the lower anchor, and the upper-right one from the upper anchor.
    Vec2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() const { return m_AnchoredPosition + m_SizeDelta * (1.f - m_Pivot); }

    void SetAnchorMin(Vec2 anchor) { Set(m_AnchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Set(m_AnchorMax, anchor); }
    void SetPivot(Vec2 pivot) { Set(m_Pivot, pivot); }
    void SetAnchoredPosition(Vec2 position) { Set(m_AnchoredPosition, position); }
    void SetAnchoredPosition3D(Vec3 position);
    void SetSizeDelta(Vec2 size) { Set(m_SizeDelta, size); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Sets the size delta that gives this size with the present anchors.
    void SetSize(Axis axis, float size);

    RectTransform* AsRect() override { return this; }

private:
    void OnMoved() override;
    void FollowParent() override;
    void Set(Vec2& field, Vec2 value);
    Rect AnchorBox() const;

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition;
    Vec2 m_SizeDelta{100.f};
    Rect m_Rect;
    std::uint32_t m_RectVersion = 0;
};

}  // namespace Engine
