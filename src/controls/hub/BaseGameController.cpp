/*
 * Stamps live events with real time, and passes the device's attitude to the hub when the
 * gyroscope is both enabled and present.
 */
#include "controls/hub/BaseGameController.h"

#include "controls/hub/ControlManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Kestrune::Controls {

using namespace Engine;

float BaseGameController::Now() {
    return static_cast<float>(Time::RealNow());
}

void BaseGameController::ReportAttitude() const {
    if (m_GyroscopeEnabled && Input::HasGyroscope())
        ControlManager::Instance().NotifyAttitudeChanged(Input::Attitude(), Now());
}

}  // namespace Kestrune::Controls
