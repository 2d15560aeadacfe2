/*
 * Turns a drag into a direction and a knob position. A press sets the centre, drags measure from
 * it, and a release returns knob and direction to zero. While the joystick is held, `ManualUpdate`
 * raises the latest direction, even if the finger rests.
 */
#include "controls/joysticks/MovableVirtualJoystick.h"

namespace Kestrune::Controls {

using namespace Engine;

void MovableVirtualJoystick::Describe(Fields<MovableVirtualJoystick>& fields) {
    fields.Inherit<JoystickArea>();
    fields.Add("m_Stick", &MovableVirtualJoystick::m_Stick);
    fields.Add("m_MoveJoystickOnAnchor", &MovableVirtualJoystick::m_MoveJoystickOnAnchor);
    fields.Add("m_MoveJoystickWhenOutsideCircle", &MovableVirtualJoystick::m_MoveJoystickWhenOutsideCircle);
    fields.Add("m_AutoUpdate", &MovableVirtualJoystick::m_AutoUpdate);
    fields.Add("m_ResetPositionOnRelease", &MovableVirtualJoystick::m_ResetPositionOnRelease);
}

void MovableVirtualJoystick::OnCreate() {
    JoystickArea::OnCreate();
    m_MaxRadius = m_Joystick->GetRect().width / 2.f;
}

void MovableVirtualJoystick::OnUpdate() {
    if (m_AutoUpdate) ManualUpdate();
}

void MovableVirtualJoystick::OnDisable() {
    // `Release` moves both transforms, so it is skipped once either is gone.
    if (m_IsDragging && m_Joystick && m_Stick) Release();
}

void MovableVirtualJoystick::ManualUpdate() {
    if (m_IsDragging) OnJoystickMove.Raise(m_NormalizedDirection);
}

void MovableVirtualJoystick::OnPointerDown(const PointerData& pointer) {
    AnchorOnScreen(ToAnchored(pointer.position));
    m_IsDragging = true;
    OnJoystickPressed.Raise();
}

void MovableVirtualJoystick::OnDrag(const PointerData& pointer) {
    if (!m_IsDragging) return;
    const Vec2 finger = ToAnchored(pointer.position);
    // With radius 50 and the centre at 0, a finger at x 80 gives a knob at 50 and direction 1. If
    // the centre may be pulled along, it goes to 80 - 50 = 30, which leaves the finger exactly on
    // the rim.
    const Vec2 knob = ClampMagnitude(finger - m_AnchorPosition, m_MaxRadius);
    if (m_MoveJoystickWhenOutsideCircle) AnchorOnScreen(finger - knob);
    // A base without width would otherwise divide by zero.
    m_NormalizedDirection = m_MaxRadius > 0.f ? knob / m_MaxRadius : Vec2();
    m_Stick->SetAnchoredPosition(knob);
}

void MovableVirtualJoystick::OnPointerUp(const PointerData&) {
    Release();
    // Raised after `Release`, so a handler that asks for the direction already gets zero.
    OnJoystickReleased.Raise();
}

void MovableVirtualJoystick::AnchorOnScreen(Vec2 position) {
    m_AnchorPosition = position;
    if (m_MoveJoystickOnAnchor) m_Joystick->SetAnchoredPosition(position);
}

void MovableVirtualJoystick::Release() {
    m_IsDragging = false;
    m_NormalizedDirection = {};
    m_Stick->SetAnchoredPosition({});
    if (m_ResetPositionOnRelease) m_Joystick->SetAnchoredPosition(m_StartPosition);
}

}  // namespace Kestrune::Controls
