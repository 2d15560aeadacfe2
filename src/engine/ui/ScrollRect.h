#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Methods.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// What happens at the content's ends.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// Moves "content" inside "viewport" (by default its own rectangle) by dragging and by the wheel, and lets it coast.
/// Add a `RectMask` to hide what sticks out, and a graphic to catch pointers between the items.
///
/// Also stored: "horizontal", "vertical", "movement", "elasticity" (seconds), "inertia", "decelerationRate" (the share
/// of the speed left after a second), "scrollSensitivity" (units a notch), "onValueChanged", and "indicator", a
/// rectangle whose anchors show the visible share. It runs on unscaled time.
/// A derived class that overrides a callback calls the base's.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(Fields<ScrollRect>& fields);

    /// The normalized position, in each frame in which the content has moved.
    Event<Vec2> OnValueChanged;

    Ref<RectTransform> Content() const { return m_Content; }
    void SetContent(Ref<RectTransform> content) { m_Content = content; }
    RectTransform& Viewport() const { return m_Viewport ? *m_Viewport : GetRectTransform(); }

    /// 0 shows the left or bottom end and 1 the right or top end; beyond them while stretched. Content that fits is at
    /// 0. Setting it stops the movement along that axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    /// Of the content, in units a second: negative while it moves left or down.
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }

    void OnInitializePotentialDrag(const PointerData& pointer) override;
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnScroll(const PointerData& pointer) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// In the viewport's space, grown about its pivot to at least the viewport's size.
    Rect ContentBounds() const;
    /// The move that would bring the content back to its ends, had it first moved by `move`.
    Vec2 Correction(Vec2 move) const;
    void MoveContentTo(Vec2 position);
    void SetNormalized(int axis, float position);
    void Coast(float seconds);
    void ShowIndicator();

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    Ref<RectTransform> m_Indicator;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    ScrollMovement m_Movement = ScrollMovement::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 120.f;
    std::vector<BoundCall> m_OnValueChanged;

    Vec2 m_Velocity;
    std::optional<int> m_DragPointer;
    Vec2 m_DragStartPointer;
    Vec2 m_DragStartContent;
    Vec2 m_LastContentPosition;
};

}  // namespace Engine
