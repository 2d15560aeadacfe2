/*
 * Runs the ads from start-up to closing. Preinitialize must come first, because it creates the
 * platform without which _Initialize does nothing; Initialize then starts the units, at once or
 * after the consent answer. The static calls look up the single instance and give up quietly
 * without it. The units report back through AdSeen, AdClicked and AdClosed, and the last of these
 * resets the counter and the clock on which the interstitial cap rests.
 */
#include "mobile/ads/AdManager.h"

#include "engine/app/Registry.h"
#include "engine/core/Time.h"
#include "mobile/ads/AdPlatformType.h"
#include "mobile/ads/AdSettings.h"
#include "mobile/ads/BaseBannerAd.h"
#include "mobile/ads/BaseInterstitialAd.h"
#include "mobile/ads/BaseRewardedAd.h"
#include "mobile/consent/GDPR.h"
#include "mobile/core/BuildSettings.h"
#include "mobile/core/MobileToolkitProfile.h"
#include "mobile/native/YOQNative.h"

namespace Kestrune::MobileToolkit::Ads {

using Common::MobileToolkitProfile;

// Both are defined here, where the unit headers are included, because destroying the unique_ptr
// members needs complete types.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

bool AdManager::HasPlatform() {
    return GetPlatformType().has_value();
}

std::optional<AdPlatformType> AdManager::GetPlatformType() {
    // What follows a comma names the module, which the registry has no need of.
    const std::string& qualified = AdSettings::GetSettings()->MainAdPlatformClassName;
    // "Ads.Max, Module" gives "Ads.Max"; with no comma, find returns npos and the whole text is
    // kept.
    const std::string name = qualified.substr(0, qualified.find(','));
    for (const AdPlatformType& type : Engine::Registry::Current().All<AdPlatformType>()) {
        if (type.name == name) return type;
    }
    return std::nullopt;
}

Engine::Routine AdManager::Preinitialize() {
    const auto type = GetPlatformType();
    if (!type || !IsCreated(false)) co_return;
    AdPlatform& platform = *(Instance()->m_ActivePlatform = type->create());
    if (platform.HasPreinitialization()) co_await platform.Preinitialize();
}

void AdManager::Initialize() {
    if (!IsCreated(false)) return;
    if (!MobileToolkitProfile::Instance().HasAskedConsent()) {
        // The callback may come much later, which is why _Initialize looks for the manager again.
        GDPR::GDPR::AddConsentCallback(&AdManager::_Initialize);
    } else {
        _Initialize();
    }
}

void AdManager::_Initialize() {
    if (!IsCreated(false)) return;
    AdManager& manager = *Instance();
    // The handle stops a second call while the routine is still running, and the flag stops one
    // after it has finished.
    if (!manager.m_ActivePlatform || manager.m_IsInitialized || manager.m_Initialization) return;
    manager.m_Initialization = manager.StartRoutine(manager.Co_Initialize());
}

Engine::Routine AdManager::Co_Initialize() {
    const auto settings = AdSettings::GetSettings();
    // Overwrites the limits, so values set through the static setters before this point are lost.
    m_MaxTimeBetweenFullScreenAd = settings->MaxTimeBetweenFullScreenAd;
    m_MaxTriesBetweenInterstitials = settings->MaxTriesBetweenInterstitials;
    m_IsPlaytest = BuildSystem::BuildSettings::GetSettings()->IsPlaytestBuild;
    // Only a stored answer is passed, and before the platform starts; later changes arrive through
    // the subscription.
    if (MobileToolkitProfile::Instance().HasAskedConsent()) PassConsent();
    GDPR::GDPR::OnConsentChanged.Subscribe(this, &AdManager::PassConsent);

    co_await m_ActivePlatform->Initialize();

    if (settings->EnableBanners && !m_IsPlaytest) {
        m_Banner = m_ActivePlatform->CreateBanner(*this);
        m_Banner->Load();
        if (settings->ShowBannerOnLoad) ShowAd(AdType::Banner);
    }
    if (settings->EnableInterstitials && !m_IsPlaytest) {
        m_Interstitial = m_ActivePlatform->CreateInterstitial(*this);
        m_Interstitial->Load();
    }
    // Created even in a playtest, unlike the other two; _ShowAd then answers with a dialog instead
    // of the video.
    if (settings->EnableRewardedVideos) {
        m_RewardedVideo = m_ActivePlatform->CreateRewardedVideo(*this);
        m_RewardedVideo->Load();
    }
    // The time limit counts from here, so the first interstitial of the run is held back by it
    // too.
    m_LastFullScreenAdTimestamp = Engine::Time::RealNow();
    m_ActivePlatform->PostInitialization();
    m_IsInitialized = true;
}

void AdManager::PassConsent() {
    m_ActivePlatform->SetConsent(MobileToolkitProfile::Instance().AdsConsent());
}

bool AdManager::ShowAd(AdType type, const PlacementName& placementName) {
    if (!IsCreated(false)) return false;
    return Instance()->_ShowAd(type, placementName.value_or(AdSettings::GetSettings()->GetDefaultPlacementName(type)));
}

bool AdManager::_ShowAd(AdType type, const std::string& placementName) {
    if (type == AdType::RewardedVideo && m_IsPlaytest) {
        Native::YOQNative::Dialogs().ShowDialog("Ads disabled", "Ads have been deactivated for this test", "OK", {});
        return false;
    }
    BaseAd* unit = GetAd(type);
    if (!unit) return false;
    // A refused request still counts, but one without a unit does not get this far. The count
    // returns to 0 only when a full-screen ad closes, so if Show fails, the next request is
    // allowed by the try limit again.
    if (type == AdType::Interstitial && !CappingAllows(++m_InterstitialTriesSinceLast)) return false;
    if (type == AdType::Banner && !m_CanShowBanner) return false;
    return unit->Show(placementName);
}

// With limits of 3 tries and 60 seconds, the third request passes after only 10 seconds, and the
// first passes at 61 seconds but not at exactly 60. A limit of 0 drops out, leaving the other to
// decide alone.
bool AdManager::CappingAllows(int tries) const {
    const int maxTries = m_MaxTriesBetweenInterstitials;
    const int maxTime = m_MaxTimeBetweenFullScreenAd;
    const double elapsed = Engine::Time::RealNow() - m_LastFullScreenAdTimestamp;
    return (maxTries == 0 && maxTime == 0) || (maxTries > 0 && tries >= maxTries) || (maxTime > 0 && elapsed > maxTime);
}

void AdManager::HideAd(AdType type) {
    if (BaseAd* unit = FindAd(type); unit && type == AdType::Banner) unit->Hide();
}

void AdManager::LoadAd(AdType type, const PlacementName& placementName) {
    if (BaseAd* unit = FindAd(type)) unit->Load(placementName);
}

bool AdManager::IsAdReady(AdType type) {
    const BaseAd* unit = FindAd(type);
    return unit && unit->Ready();
}

bool AdManager::WillInterstitialBeShown() {
    // Adds the try that a real request would count: with a limit of 3 and 2 tries so far, the
    // answer is yes. A ready unit also proves that the instance exists.
    return IsAdReady(AdType::Interstitial) && Instance()->CappingAllows(Instance()->m_InterstitialTriesSinceLast + 1);
}

void AdManager::SetMaxTriesBetweenInterstitials(int max) {
    if (IsCreated(false)) Instance()->m_MaxTriesBetweenInterstitials = max;
}

void AdManager::SetMaxTimeBetweenFullScreenAds(int seconds) {
    if (IsCreated(false)) Instance()->m_MaxTimeBetweenFullScreenAd = seconds;
}

bool AdManager::IsInitialized() {
    return IsCreated(false) && Instance()->m_IsInitialized;
}

bool AdManager::IsBannerVisible() {
    // FindAd comes first, as a non-null result means that both the instance and m_Banner exist.
    return FindAd(AdType::Banner) && Instance()->m_Banner->Shown();
}

float AdManager::BannerYMax() {
    return IsBannerVisible() ? Instance()->m_Banner->GetYMax() : 0.f;
}

Engine::RoutineHandle AdManager::StaticStartRoutine(Engine::Routine routine) {
    return IsCreated(false) ? Instance()->StartRoutine(std::move(routine)) : Engine::RoutineHandle();
}

std::string AdManager::GetPlacementID(AdType type, const std::string& placementName) {
    return AdSettings::GetSettings()->GetPlacementID(type, placementName);
}

void AdManager::SetCanShowBanner(bool canShow) {
    // Set before ShowAd, which refuses a banner while the flag is false.
    m_CanShowBanner = canShow;
    if (canShow) {
        ShowAd(AdType::Banner);
    } else {
        HideAd(AdType::Banner);
    }
}

bool AdManager::FakeInterstitialsAvailable() const {
    return AdSettings::GetSettings()->FakeInterstitialsAvailable;
}

bool AdManager::FakeRewardedVideosAvailable() const {
    return AdSettings::GetSettings()->FakeRewardedVideosAvailable;
}

// Null stands for no manager as well as for no unit, so callers need a single check.
BaseAd* AdManager::FindAd(AdType type) {
    return IsCreated(false) ? Instance()->GetAd(type) : nullptr;
}

BaseAd* AdManager::GetAd(AdType type) const {
    switch (type) {
        case AdType::Banner: return m_Banner.get();
        case AdType::Interstitial: return m_Interstitial.get();
        case AdType::RewardedVideo: return m_RewardedVideo.get();
        default: return nullptr;
    }
}

void AdManager::AdSeen(AdType type, const std::string& placementName, const std::string& networkName) {
    if (type == AdType::RewardedVideo) MobileToolkitProfile::Instance().AdRewardedSeen();
    if (type == AdType::Interstitial) MobileToolkitProfile::Instance().AdInterSeen();
    OnAdSeen.Raise(type, placementName, networkName);
}

void AdManager::AdClicked(AdType type, const std::string& placementName, const std::string& networkName) {
    OnAdClicked.Raise(type, placementName, networkName);
}

void AdManager::AdClosed(AdType type) {
    // A rewarded video also restarts the cap for interstitials, while a banner leaves it alone.
    // The reset precedes the event, so a listener that asks for an interstitial is already judged
    // by the new count and time.
    if (type == AdType::Interstitial || type == AdType::RewardedVideo) {
        m_InterstitialTriesSinceLast = 0;
        m_LastFullScreenAdTimestamp = Engine::Time::RealNow();
    }
    OnAdClosed.Raise(type);
}

void AdManager::SendAdStatusNotification(AdType type, AdStatus status) {
    OnAdStatusChanged.Raise(type, status);
}

}  // namespace Kestrune::MobileToolkit::Ads
