/*
 * Owns the analytics backends and repeats every logging call to each of them. Initialization, at
 * once or after the player's consent answer, fills the list, passes the consent on, subscribes to
 * the ad manager's events and logs the session's start, in that order. From then on the ad
 * handlers turn views, clicks and closes into the same public calls that the game uses, and all of
 * these end in `FanOut`.
 */
#include "mobile/analytics/QZAnalytics.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Registry.h"
#include "engine/core/Log.h"
#include "mobile/ads/AdManager.h"
#include "mobile/analytics/AnalyticsPlatform.h"
#include "mobile/analytics/AnalyticsSettings.h"
#include "mobile/consent/GDPR.h"
#include "mobile/core/MobileToolkitProfile.h"

namespace Kestrune::MobileToolkit::Analytics::QZAnalytics {
namespace {

using Ads::AdManager;
using Ads::AdType;
using Common::MobileToolkitProfile;

// The last interstitial number that still counts as critical.
constexpr int CRITICAL_PATH_LENGTH = 3;

// Filled only by `_Initialize`. While it is empty, every logging call does nothing.
std::vector<std::unique_ptr<AnalyticsPlatform>> s_Backends;
bool s_Initialized = false;
/// An interstitial has been seen and not yet closed. A show that fails is reported as a close, with nothing seen.
bool s_InterstitialSeen = false;

// Calls through a pointer to a virtual method, so a backend's override is what runs. Each call has
// its own guard; with a single guard around the loop, one failing backend would cut off those
// after it.
template <class Method, class... Arguments>
void FanOut(Method method, const Arguments&... arguments) {
    for (const auto& backend : s_Backends) Engine::Guarded({}, [&] { (*backend.*method)(arguments...); });
}

// Takes the answer from the profile, so the profile must already hold the new value when the
// change is announced.
void OnGDPRConsentChanged() {
    FanOut(&AnalyticsPlatform::SetConsent, MobileToolkitProfile::Instance().AnalyticsConsent());
}

// The count doubles as the interstitial's id: at 3 it logs id 3, at 4 it logs nothing.
void LogIfCritical(void (*log)(int interID)) {
    const int seen = MobileToolkitProfile::Instance().AdsInterSeenCount();
    if (seen <= CRITICAL_PATH_LENGTH) log(seen);
}

void OnAdSeen(AdType type, const std::string& placementName, const std::string& networkName) {
    if (type == AdType::Banner) LogAdBannerShown(placementName, networkName);
    if (type == AdType::RewardedVideo) LogAdRewardedShown(placementName, networkName);
    if (type == AdType::Interstitial) {
        // Remembered even past the critical path; the limit is applied by `LogIfCritical` on
        // showing and again on closing.
        s_InterstitialSeen = true;
        LogAdInterstitialShown(placementName, networkName);
        LogIfCritical(LogCriticalPathInterShown);
    }
}

void OnAdClicked(AdType type, const std::string& placementName, const std::string& networkName) {
    if (type == AdType::Banner) LogAdBannerClicked(placementName, networkName);
    if (type == AdType::Interstitial) LogAdInterstitialClicked(placementName, networkName);
    if (type == AdType::RewardedVideo) LogAdRewardedClicked(placementName, networkName);
}

void OnAdClosed(AdType type) {
    // The type is tested first, so closing another kind of ad leaves the flag alone. The exchange
    // clears it, so one view yields at most one close.
    if (type == AdType::Interstitial && std::exchange(s_InterstitialSeen, false)) {
        LogIfCritical(LogCriticalPathInterClosed);
    }
}

void _Initialize() {
    // A second run stops here; otherwise backends would be created twice and each ad event logged
    // twice.
    if (s_Initialized) return;
    const auto settings = AnalyticsSettings::GetSettings();
    // A release build always gets backends. A debug build needs the setting, and absent settings
    // count as off; the subscriptions below are still made, but reach an empty list.
    if (!Engine::Application::IsDebugBuild() || (settings && settings->SendAnalyticsInDebug)) {
        for (const AnalyticsPlatformType& type : Engine::Registry::Current().All<AnalyticsPlatformType>()) {
            // A backend whose creation fails is not added, and the remaining ones are still
            // created.
            Engine::Guarded({}, [&] { s_Backends.push_back(type.create()); });
        }
        // Done before any event is logged, so that a backend knows of a refusal before the
        // session's start reaches it.
        if (MobileToolkitProfile::Instance().HasAskedConsent()) OnGDPRConsentChanged();
        GDPR::GDPR::OnConsentChanged.SubscribeForever(OnGDPRConsentChanged);
    }
    AdManager::OnAdSeen.SubscribeForever(OnAdSeen);
    AdManager::OnAdClicked.SubscribeForever(OnAdClicked);
    AdManager::OnAdClosed.SubscribeForever(OnAdClosed);
    // Must follow the creation of the backends, since an event reaches only those already in the
    // list.
    LogSessionStart();
    s_Initialized = true;
}

}  // namespace

// Both branches end in `_Initialize`; only the moment differs.
void Initialize() {
    if (!MobileToolkitProfile::Instance().HasAskedConsent()) {
        GDPR::GDPR::AddConsentCallback(_Initialize);
    } else {
        _Initialize();
    }
}

bool IsInitialized() {
    return s_Initialized;
}

// A view into the list, not a copy: one taken before initialization is empty and does not grow
// with it.
std::span<const std::unique_ptr<AnalyticsPlatform>> EnabledAnalytics() {
    return s_Backends;
}

void LogSessionStart() {
    FanOut(&AnalyticsPlatform::LogSession);
}

void LogSessionFromNotification(int notificationID) {
    FanOut(&AnalyticsPlatform::LogSessionFromNotification, notificationID);
}

void LogLevelStarted(int level, const std::string& progressionPhase) {
    FanOut(&AnalyticsPlatform::LogLevelStarted, level, progressionPhase);
}

void LogLevelSuccess(int level, std::optional<int> score, const std::string& progressionPhase) {
    FanOut(&AnalyticsPlatform::LogLevelSuccess, level, score, progressionPhase);
}

void LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) {
    FanOut(&AnalyticsPlatform::LogLevelFailed, level, score, progressionPhase);
}

void LogAdBannerShown(const std::string& placementID, const std::string& networkName) {
    FanOut(&AnalyticsPlatform::LogAdBannerShown, placementID, networkName);
}

void LogAdBannerClicked(const std::string& placementID, const std::string& networkName) {
    FanOut(&AnalyticsPlatform::LogAdBannerClicked, placementID, networkName);
}

void LogAdInterstitialShown(const std::string& placementID, const std::string& networkName) {
    FanOut(&AnalyticsPlatform::LogAdInterstitialShown, placementID, networkName);
}

void LogAdInterstitialClicked(const std::string& placementID, const std::string& networkName) {
    FanOut(&AnalyticsPlatform::LogAdInterstitialClicked, placementID, networkName);
}

void LogAdRewardedShown(const std::string& placementID, const std::string& networkName) {
    FanOut(&AnalyticsPlatform::LogAdRewardedShown, placementID, networkName);
}

void LogAdRewardedClicked(const std::string& placementID, const std::string& networkName) {
    FanOut(&AnalyticsPlatform::LogAdRewardedClicked, placementID, networkName);
}

// The limit of three lies in `LogIfCritical`, so a direct call sends any id.
void LogCriticalPathInterShown(int interID) {
    FanOut(&AnalyticsPlatform::LogCriticalPathInterShown, interID);
}

void LogCriticalPathInterClosed(int interID) {
    FanOut(&AnalyticsPlatform::LogCriticalPathInterClosed, interID);
}

void LogFloatingSpaceShown(const std::string& placementID) {
    FanOut(&AnalyticsPlatform::LogFloatingSpaceShown, placementID);
}

void LogFloatingSpaceClicked(const std::string& placementID) {
    FanOut(&AnalyticsPlatform::LogFloatingSpaceClicked, placementID);
}

// The way for events outside the standard set, and the only one that can carry a value to sum.
void LogEvent(const std::string& eventName, const EventData& data, std::optional<float> valueToSum) {
    FanOut(&AnalyticsPlatform::LogEvent, eventName, data, valueToSum);
}

}  // namespace Kestrune::MobileToolkit::Analytics::QZAnalytics
