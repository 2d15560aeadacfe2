/*
 * Turns each touch of the frame into the hub event that fits its phase, then reports the attitude
 * once.
 */
#include "controls/hub/MobileGameController.h"

#include "controls/hub/ControlManager.h"
#include "engine/input/Input.h"

namespace Kestrune::Controls {

using namespace Engine;

void MobileGameController::ManualUpdate() {
    ControlManager& hub = ControlManager::Instance();
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: hub.NotifyInputPressed(touch.fingerId, touch.position, Now()); break;
            case TouchPhase::Moved:
                hub.NotifyInputMoved(touch.fingerId, touch.position, touch.deltaPosition, Now());
                break;
            case TouchPhase::Stationary: hub.NotifyInputHeld(touch.fingerId, touch.position, Now()); break;
            case TouchPhase::Ended:
            // The system sends no `Ended` for a touch it cancels, so without this case listeners
            // would go on following a finger that is gone.
            case TouchPhase::Canceled: hub.NotifyInputReleased(touch.fingerId, touch.position, Now()); break;
        }
    }
    ReportAttitude();
}

}  // namespace Kestrune::Controls
