/*
 * Measures the mean frame rate by counting the frames that pass during a wait, then starts a new
 * count.
 */
#include "sdk/analytics/GameAnalyticsSpecialEvents.h"

#include "engine/core/Time.h"
#include "sdk/analytics/GameAnalytics.h"

namespace Sdk {

Engine::Routine GameAnalyticsSpecialEvents::Co_ReportFrameRate() {
    constexpr float PERIOD = 30.f;
    for (;;) {
        const std::int64_t firstFrame = Engine::Time::FrameCount();
        co_await Engine::RealSeconds(PERIOD);
        // 1800 frames within the 30 seconds give 60. `PERIOD` is a float, so the quotient keeps
        // its fraction.
        GameAnalytics::NewDesignEvent("frames:mean", (Engine::Time::FrameCount() - firstFrame) / PERIOD);
    }
}

}  // namespace Sdk
