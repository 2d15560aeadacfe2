#pragma once

#include <string>
#include <vector>

#include "mobile/analytics/RemoteVariable.h"
#include "mobile/core/MTSettingsFile.h"

namespace Kestrune::MobileToolkit::Analytics {

/// The settings of analytics, remote values, attribution and the connection test. The members for China and the second
/// attribution service's key are for packaging; the running program does not read them.
class AnalyticsSettings : public Common::MTSettingsFile {
public:
    static constexpr const char* RESOURCES_PATH = "MTAnalyticsSettings";
    static constexpr const char* ASSETS_PATH = "Assets/KestruneConfig/Resources/MTAnalyticsSettings.asset";

    enum class ForcedAttributionPlatform { Default, Tenjin, Adjust };

    static void Describe(Engine::Fields<AnalyticsSettings>& fields);
    static Engine::Ref<AnalyticsSettings> GetSettings();

    /// Whether no other attribution service is forced.
    bool ShouldInstantiateAttribution(ForcedAttributionPlatform platform) const;
    const std::string& GetAdjustAppToken() const { return Adjust_AppToken; }
    const std::string& GetAdjustInterShowEvent() const { return Adjust_InterShowEvent; }
    const std::string& GetAdjustRewardShowEvent() const { return Adjust_RewardedShowEvent; }

    /// Without it, a debug build has no backends.
    bool SendAnalyticsInDebug = false;
    bool SendConnectionEvents = false;
    /// The IPv4 address that the connection test pings; empty for `InternetChecker::PING_ADDRESS`.
    std::string PingAddress;
    std::vector<RemoteVariable> RemoteSettings;
    std::string TenjinAPIKey;
    std::string Adjust_AppToken;
    std::string Adjust_AppTokenChina;
    bool Adjust_ForceSandboxMode = false;
    std::string Adjust_InterShowEvent;
    std::string Adjust_InterShowEventChina;
    std::string Adjust_RewardedShowEvent;
    std::string Adjust_RewardedShowEventChina;
    ForcedAttributionPlatform ForcedAttribution_International = ForcedAttributionPlatform::Default;
    ForcedAttributionPlatform ForcedAttribution_China = ForcedAttributionPlatform::Default;
};

}  // namespace Kestrune::MobileToolkit::Analytics
