/*
 * Passes on the events of a single finger: the first one pressed off the UI is followed until it
 * is released or the inputs are reset, and others are ignored meanwhile. The base reports taps and
 * swipes before the release, so the finger's id still matches when they arrive.
 */
#include "controls/gestures/SimpleGameControls.h"

#include "controls/hub/ControlManager.h"

namespace Kestrune::Controls {

using namespace Engine;

void SimpleGameControls::ResetInputs() {
    Controllable::ResetInputs();
    m_InputID = NO_FINGER;
    OnReset.Raise();
}

void SimpleGameControls::OnInputPressed(int inputId, Vec2 position, float) {
    if (m_InputID != NO_FINGER || ControlManager::IsPointerOverUIObject(position)) return;
    m_InputID = inputId;
    OnPress.Raise(position);
}

void SimpleGameControls::OnInputHeld(int inputId, Vec2 position, float) {
    if (inputId == m_InputID) OnHeld.Raise(position);
}

void SimpleGameControls::OnInputMoved(int inputId, Vec2 position, Vec2 delta, float) {
    if (inputId == m_InputID) OnMove.Raise(position, delta);
}

void SimpleGameControls::OnInputReleased(int inputId, Vec2 position, float) {
    if (inputId != m_InputID) return;
    // Cleared before the event, so a handler already finds the controls free for the next press.
    m_InputID = NO_FINGER;
    OnRelease.Raise(position);
}

void SimpleGameControls::OnTapInput(int inputId, Vec2 position, float) {
    if (inputId == m_InputID) OnTap.Raise(position);
}

void SimpleGameControls::OnDoubleTapInput(int inputId, Vec2 position, float) {
    if (inputId == m_InputID) OnDoubleTap.Raise(position);
}

void SimpleGameControls::OnSwipeInput(int inputId, Vec2 direction, float) {
    if (inputId == m_InputID) OnSwipe.Raise(direction);
}

// Orientation belongs to no finger, so it passes without the check.
void SimpleGameControls::OnAttitudeChanged(Quat orientation, float) {
    OnGyro.Raise(orientation);
}

}  // namespace Kestrune::Controls
