/*
 * Adds the special events to its object and runs the routine that fetches the remote
 * configuration. The routine looks once a frame for the service to be initialized, and goes on
 * waiting if `Initialize` is not called.
 */
#include "sdk/analytics/GameAnalyticsHost.h"

#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/GameAnalyticsSpecialEvents.h"

namespace Sdk {

void GameAnalyticsHost::OnCreate() {
    Object().AddComponent<GameAnalyticsSpecialEvents>();
    StartRoutine(Co_Fetch());
}

Engine::Routine GameAnalyticsHost::Co_Fetch() {
    constexpr float LATENCY = 0.1f;
    while (!GameAnalytics::IsInitialized()) co_await Engine::NextFrame();
    co_await Engine::RealSeconds(LATENCY);
    GameAnalytics::FetchRemoteConfigs();
}

}  // namespace Sdk
