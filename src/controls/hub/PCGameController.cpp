/*
 * Polls the mouse and sends at most one event for each button in a frame, then reports the
 * attitude.
 */
#include "controls/hub/PCGameController.h"

#include <utility>

#include "controls/hub/ControlManager.h"
#include "engine/input/Input.h"

namespace Kestrune::Controls {

using namespace Engine;

void PCGameController::ManualUpdate() {
    ControlManager& hub = ControlManager::Instance();
    const Vec2 mouse = Input::MousePosition();

    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        // Without this, the first move would measure its delta from where the previous drag ended.
        m_LastPos = mouse;
        hub.NotifyInputPressed(0, mouse, Now());
    } else if (Input::GetMouseButtonUp(MouseButton::Left)) {
        hub.NotifyInputReleased(0, mouse, Now());
    } else if (Input::GetMouseButton(MouseButton::Left)) {
        // Stores the new position while yielding the old: from (100, 50) to (110, 50) the delta is
        // (10, 0). A resting mouse sends a zero delta.
        hub.NotifyInputMoved(0, mouse, mouse - std::exchange(m_LastPos, mouse), Now());
    }

    if (Input::GetMouseButtonDown(MouseButton::Right)) {
        m_RightButtonPressedPos = mouse;
        hub.NotifyInputPressed(1, mouse, Now());
    } else if (Input::GetMouseButtonUp(MouseButton::Right)) {
        hub.NotifyInputReleased(1, mouse, Now());
    } else if (Input::GetMouseButton(MouseButton::Right)) {
        hub.NotifyInputHeld(1, m_RightButtonPressedPos, Now());
    }

    ReportAttitude();
}

}  // namespace Kestrune::Controls
