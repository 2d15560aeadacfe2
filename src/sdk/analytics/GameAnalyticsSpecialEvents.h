#pragma once

#include "engine/scene/Component.h"

namespace Sdk {

/// Reports the mean frame rate to the game-analytics service twice a minute, until its routines are stopped.
class GameAnalyticsSpecialEvents : public Engine::Component {
    void OnCreate() override { StartRoutine(Co_ReportFrameRate()); }
    Engine::Routine Co_ReportFrameRate();
};

}  // namespace Sdk
