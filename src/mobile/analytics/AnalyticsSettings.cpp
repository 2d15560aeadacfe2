/*
 * Lists the analytics settings for the engine's field system, fetches the settings object and
 * decides which attribution service may run.
 */
#include "mobile/analytics/AnalyticsSettings.h"

namespace Kestrune::MobileToolkit::Analytics {

// Each string matches its member's name; a new member needs its own line here to be among the
// described fields.
void AnalyticsSettings::Describe(Engine::Fields<AnalyticsSettings>& fields) {
    fields.Add("SendAnalyticsInDebug", &AnalyticsSettings::SendAnalyticsInDebug);
    fields.Add("SendConnectionEvents", &AnalyticsSettings::SendConnectionEvents);
    fields.Add("PingAddress", &AnalyticsSettings::PingAddress);
    fields.Add("RemoteSettings", &AnalyticsSettings::RemoteSettings);
    fields.Add("TenjinAPIKey", &AnalyticsSettings::TenjinAPIKey);
    fields.Add("Adjust_AppToken", &AnalyticsSettings::Adjust_AppToken);
    fields.Add("Adjust_AppTokenChina", &AnalyticsSettings::Adjust_AppTokenChina);
    fields.Add("Adjust_ForceSandboxMode", &AnalyticsSettings::Adjust_ForceSandboxMode);
    fields.Add("Adjust_InterShowEvent", &AnalyticsSettings::Adjust_InterShowEvent);
    fields.Add("Adjust_InterShowEventChina", &AnalyticsSettings::Adjust_InterShowEventChina);
    fields.Add("Adjust_RewardedShowEvent", &AnalyticsSettings::Adjust_RewardedShowEvent);
    fields.Add("Adjust_RewardedShowEventChina", &AnalyticsSettings::Adjust_RewardedShowEventChina);
    fields.Add("ForcedAttribution_International", &AnalyticsSettings::ForcedAttribution_International);
    fields.Add("ForcedAttribution_China", &AnalyticsSettings::ForcedAttribution_China);
}

// The result can be empty: `QZAnalytics` tests it before reading a setting.
Engine::Ref<AnalyticsSettings> AnalyticsSettings::GetSettings() {
    return MTSettingsFile::GetSettings<AnalyticsSettings>(RESOURCES_PATH, ASSETS_PATH);
}

// `Default` forces nothing and admits every platform. With `Adjust` forced, asking for `Adjust`
// gives true and for `Tenjin` false. Only the international choice is consulted.
bool AnalyticsSettings::ShouldInstantiateAttribution(ForcedAttributionPlatform platform) const {
    return ForcedAttribution_International == ForcedAttributionPlatform::Default ||
           ForcedAttribution_International == platform;
}

}  // namespace Kestrune::MobileToolkit::Analytics
