/*
 * Waits for the service's remote configuration, logs the A/B test the player is in, if there is
 * one, and passes the values on to RemoteSettings.
 */
#include "mobile/adapters/GameAnalyticsRemote.h"

#include "mobile/analytics/QZAnalytics.h"
#include "mobile/analytics/RemoteSettings.h"
#include "sdk/analytics/GameAnalytics.h"

namespace Kestrune::Analytics::GameAnalytics::GameAnalyticsRemote {
namespace {

namespace Service = Sdk::GameAnalytics;
using namespace MobileToolkit::Analytics;

Engine::Subscription s_Listening;

void OnRemoteConfigsUpdated() {
    // Ended first, so later updates in the run are ignored.
    s_Listening.End();
    if (const std::string& test = Service::GetABTestingId(); !test.empty()) {
        // Test "shop" with variant "B" is logged as "ABTest:shop:B".
        QZAnalytics::LogEvent("ABTest:" + test + ":" + Service::GetABTestingVariantId());
    }
    std::map<std::string, std::string> values;
    for (const std::string& key : RemoteSettings::GetVariableKeys()) {
        // A key without a remote value is left out of the map, not sent as an empty text.
        if (const auto value = Service::GetRemoteConfigsValueAsString(key)) values[key] = *value;
    }
    RemoteSettings::UpdateConfig(values);
}

}  // namespace

void Initialize() {
    s_Listening = Service::OnRemoteConfigsUpdated.SubscribeScoped(OnRemoteConfigsUpdated);
}

}  // namespace Kestrune::Analytics::GameAnalytics::GameAnalyticsRemote
