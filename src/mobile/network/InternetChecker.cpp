/*
 * Pings an address again and again and keeps the latest result for the static queries and the
 * analytics. `OnStart` begins the loop or records a failure, and both ways end in `CompleteTest`.
 * An empty `m_HasHQConnection` means that no test has finished.
 */
#include "mobile/network/InternetChecker.h"

#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "engine/platform/Ping.h"
#include "foundation/data/PrefsFields.h"
#include "mobile/analytics/AnalyticsSettings.h"
#include "mobile/analytics/QZAnalytics.h"

namespace Kestrune::MobileToolkit {
namespace {

std::string PingAddress() {
    const auto settings = Analytics::AnalyticsSettings::GetSettings();
    return settings && !settings->PingAddress.empty() ? settings->PingAddress : InternetChecker::PING_ADDRESS;
}

}  // namespace

bool InternetChecker::HasHQConnection() {
    // Optimistic: without a checker or a result the answer is true.
    return !IsCreated(false) || Instance()->m_HasHQConnection.value_or(true);
}

bool InternetChecker::HasTestedConnection() {
    return IsCreated(false) && Instance()->m_HasHQConnection.has_value();
}

void InternetChecker::SendAnalytics() {
    if (!HasTestedConnection()) return;
    const Analytics::EventData data{{ANALYTICSPARAMETER_CONNECTION_QUALITY, HasHQConnection()}};
    if (Instance()->m_IsFirstConnection) Analytics::QZAnalytics::LogEvent(ANALYTICS_FIRST_CONNECTION_EVENT, data);
    Analytics::QZAnalytics::LogEvent(ANALYTICS_CONNECTION_EVENT, data);
}

void InternetChecker::OnStart() {
    if (Engine::Network::IsReachable()) {
        StartRoutine(Co_Ping());
    } else {
        // An unreachable network counts as a finished test, without a ping.
        CompleteTest(false);
    }
}

Engine::Routine InternetChecker::Co_Ping() {
    for (;;) {
        {
            // Made anew in each round, so a changed address is picked up, and released before the
            // long wait.
            Engine::Ping ping(PingAddress());
            for (float waited = 0.f; waited < PING_TIMEOUT && !ping.IsDone();) {
                // Unscaled, so that slowed or paused game time does not stretch the timeout.
                waited += Engine::Time::UnscaledDeltaTime();
                co_await Engine::NextFrame();
            }
            CompleteTest(ping.RoundTripTime() >= 0);
        }
        co_await Engine::RealSeconds(TIME_BETWEEN_PINGS);
    }
}

void InternetChecker::CompleteTest(bool highQuality) {
    // Only the first result of a run looks at the stored flag, so `m_HasHQConnection` has to be
    // set after this block.
    if (!m_HasHQConnection) {
        PrefsFields::BoolPrefsField testedBefore("InternetChecker_FirstConnectionTest", false);
        m_IsFirstConnection = !testedBefore.GetValue();
        if (m_IsFirstConnection) {
            testedBefore.SetValue(true);
            testedBefore.Save(true);
        }
    }
    m_HasHQConnection = highQuality;
}

}  // namespace Kestrune::MobileToolkit
