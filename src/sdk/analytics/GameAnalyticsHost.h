#pragma once

#include "engine/scene/Component.h"

namespace Sdk {

/// The game-analytics service's component. It brings `GameAnalyticsSpecialEvents` to its object, and fetches the remote
/// configuration a moment after the service has started.
class GameAnalyticsHost : public Engine::Component {
    void OnCreate() override;
    Engine::Routine Co_Fetch();
};

}  // namespace Sdk
