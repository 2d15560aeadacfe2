#pragma once

#include "controls/joysticks/JoystickArea.h"
#include "engine/core/Event.h"

namespace Kestrune::Controls {

/// A round base with a knob. The direction is measured from the press, and reaches length 1 at the base's radius.
class MovableVirtualJoystick : public JoystickArea {
public:
    static void Describe(Engine::Fields<MovableVirtualJoystick>& fields);

    Engine::Event<> OnJoystickPressed;
    /// With the direction, from each `ManualUpdate` while it is held.
    Engine::Event<Engine::Vec2> OnJoystickMove;
    /// Not raised when the joystick is disabled under the finger.
    Engine::Event<> OnJoystickReleased;

    Engine::Vec2 NormalizedDirection() const override { return m_NormalizedDirection; }
    /// It runs in every frame unless `m_AutoUpdate` is off.
    void ManualUpdate();

    void OnPointerDown(const Engine::PointerData& pointer) override;
    void OnDrag(const Engine::PointerData& pointer) override;
    void OnPointerUp(const Engine::PointerData& pointer) override;

private:
    void OnCreate() override;
    void OnStart() override { m_StartPosition = m_Joystick->AnchoredPosition(); }
    void OnUpdate() override;
    void OnDisable() override;
    /// Puts the base's centre at that anchored position, and the base there too when it may move.
    void AnchorOnScreen(Engine::Vec2 position);
    void Release();

    Engine::Ref<Engine::RectTransform> m_Stick;    ///< A child of the base, anchored at its centre.
    bool m_MoveJoystickOnAnchor = false;           ///< The base jumps to the press.
    bool m_MoveJoystickWhenOutsideCircle = false;  ///< A finger beyond the rim pulls the centre along.
    bool m_AutoUpdate = true;
    bool m_ResetPositionOnRelease = false;

    float m_MaxRadius = 0.f;
    Engine::Vec2 m_NormalizedDirection;
    Engine::Vec2 m_StartPosition;
};

}  // namespace Kestrune::Controls
