/*
 * Connects the toolkit to Adjust: ads seen become events, paid impressions become revenue records,
 * and a refused consent turns off sharing with third parties. Instantiate keeps or removes the
 * platform's object by the attribution settings; OnStart subscribes the handlers, starts the
 * service and applies the consent known so far. The subscribed handlers are static and keep no
 * state between calls.
 */
#include "mobile/adapters/AdjustManager.h"

#include "foundation/core/Debug.h"
#include "mobile/analytics/AnalyticsSettings.h"
#include "mobile/consent/GDPR.h"
#include "sdk/analytics/Adjust.h"

namespace Kestrune::QZAdjust {

namespace Service = Sdk::Adjust;
using MobileToolkit::Ads::AdType;
using MobileToolkit::Analytics::AnalyticsSettings;
using MobileToolkit::Common::MobileToolkitProfile;
using MobileToolkit::GDPR::GDPR;

Engine::Routine AdjustManager::Instantiate(Engine::Ref<Engine::SceneObject> platformObject) {
    if (!AnalyticsSettings::GetSettings()->ShouldInstantiateAttribution(
            AnalyticsSettings::ForcedAttributionPlatform::Adjust)) {
        platformObject->SetActive(false);  // Or it could still start before the end of the frame.
        Engine::Destroy(platformObject);
    }
    // Nothing is awaited here; co_return is what makes the function a coroutine, as its return
    // type asks.
    co_return;
}

void AdjustManager::OnStart() {
    Object().AddComponent<Service::Host>();
    MobileToolkit::Ads::AdManager::OnAdSeen.Subscribe(this, TrackView);
    Sdk::Mediation::OnAnyRevenuePaid.Subscribe(this, OnAdRevenuePaid);

    const auto settings = AnalyticsSettings::GetSettings();
    // Production is the default, and only Adjust_ForceSandboxMode selects the sandbox.
    Service::Start({.appToken = settings->GetAdjustAppToken(),
                    .environment = settings->Adjust_ForceSandboxMode ? Service::Environment::Sandbox
                                                                     : Service::Environment::Production,
                    .allowSuppressLogLevel = true,
                    .logLevel = Service::LogLevel::Suppress,
                    .sendInBackground = false});

    GDPR::OnConsentChanged.Subscribe(this, GDPRCallback);
    const auto& profile = MobileToolkitProfile::Instance();
    if (profile.ShouldAskConsent()) GDPR::AddConsentCallback(GDPRCallback);
    // When the question has been asked already there may be no new answer to wait for, so the
    // stored choice is applied at once.
    if (profile.HasAskedConsent()) GDPRCallback();
    PostInitialization();
}

// TrackView passes the event's token from the settings as eventName, not a readable name.
void AdjustManager::LogEvent(const std::string& eventName, const Sdk::Parameters& callbackParameters,
                             const Sdk::Parameters& partnerParameters) {
    Service::TrackEvent({eventName, callbackParameters, partnerParameters});
}

void AdjustManager::TrackView(AdType type, const std::string&, const std::string&) {
    // Views of other kinds, such as banners, are dropped before the settings are read.
    if (type != AdType::Interstitial && type != AdType::RewardedVideo) return;
    const bool inter = type == AdType::Interstitial;
    const auto settings = AnalyticsSettings::GetSettings();
    const std::string& token = inter ? settings->GetAdjustInterShowEvent() : settings->GetAdjustRewardShowEvent();
    // An unset token costs only the event: a warning is logged and nothing is sent.
    if (token.empty()) {
        Debug::LogWarningCat("[Adjust] There is no ", inter ? "InterShowEvent" : "RewardedShowEvent",
                             " defined in the Adjust settings. Consider adding this event to track ",
                             inter ? "inter" : "rewarded", " shows with Adjust");
    } else {
        LogEvent(token);
    }
}

void AdjustManager::OnAdRevenuePaid(const Sdk::Mediation::AdInfo& adInfo) {
    // The revenue is passed on unconverted and labelled as USD, so the amount in AdInfo has to be
    // in dollars.
    Service::TrackAdRevenue({.source = "applovin_max_sdk",
                             .revenue = adInfo.revenue,
                             .currency = "USD",
                             .network = adInfo.networkName,
                             .unit = adInfo.adUnitId,
                             .placement = adInfo.placement});
}

void AdjustManager::GDPRCallback() {
    // Only a refusal acts here. The handler can run more than once, since OnStart both subscribes
    // it and may call it directly.
    if (!MobileToolkitProfile::Instance().AnalyticsConsent()) Service::DisableThirdPartySharing();
}

void AdjustManager::_UpdateConversionValue(int value) {
    Service::UpdateConversionValue(value);
}

void AdjustManager::GDPRForgetUser() {
    Service::GdprForgetMe();
}

}  // namespace Kestrune::QZAdjust
