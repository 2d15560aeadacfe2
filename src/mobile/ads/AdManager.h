#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/core/ProtectedSingletonBehaviour.h"
#include "mobile/ads/AdPlatform.h"
#include "mobile/ads/AdType.h"

namespace Kestrune::MobileToolkit::Ads {

class BaseAd;
struct AdPlatformType;

/// The one door to ads. Start-up creates it when the ad settings name a platform. Without a manager, or without the
/// unit asked for, the static calls do nothing and answer "not available".
///
///     if (AdManager::IsAdReady(AdType::RewardedVideo)) {
///         BaseRewardedAd::OnAfterClose.Subscribe(this, &Shop::OnVideoClosed);
///         AdManager::ShowAd(AdType::RewardedVideo, "shop");
///     }
///
/// Interstitials are capped: a request is allowed once the try limit is reached, or more than the time limit has
/// passed, since the last full-screen ad closed. A limit of 0 is off, and with both off every request is allowed.
class AdManager : public Core::Singletons::ProtectedSingletonBehaviour<AdManager> {
public:
    static inline Engine::Event<AdType, AdStatus> OnAdStatusChanged;
    /// With the placement's name and the network's. The profile has counted the view by then.
    static inline Engine::Event<AdType, const std::string&, const std::string&> OnAdSeen;
    static inline Engine::Event<AdType, const std::string&, const std::string&> OnAdClicked;
    static inline Engine::Event<AdType> OnAdClosed;

    AdManager();
    ~AdManager() override;

    /// Whether an ad is now being shown; a full-screen one then ends with its unit's `OnAfterClose`. Every request for
    /// an interstitial counts as a try. The ad shown is the one that was loaded, whatever the placement.
    static bool ShowAd(AdType type, const PlacementName& placementName = {});
    /// Only a banner can be hidden.
    static void HideAd(AdType type);
    static void LoadAd(AdType type, const PlacementName& placementName = {});
    static bool IsAdReady(AdType type);
    /// Whether a request made now would show one. It does not count as a try.
    static bool WillInterstitialBeShown();
    static void SetMaxTriesBetweenInterstitials(int max);
    static void SetMaxTimeBetweenFullScreenAds(int seconds);

    static bool IsInitialized();
    static bool IsBannerVisible();
    /// The pixels that the banner covers at the bottom of the screen; 0 while there is none.
    static float BannerYMax();
    /// Runs a routine on the manager, which outlives scenes.
    static Engine::RoutineHandle StaticStartRoutine(Engine::Routine routine);
    static std::string GetPlacementID(AdType type, const std::string& placementName);

    static bool HasPlatform();
    /// The registered platform that the ad settings name.
    static std::optional<AdPlatformType> GetPlatformType();
    /// For start-up: creates the platform and waits for its pre-start.
    static Engine::Routine Preinitialize();
    /// For start-up: starts the platform and loads the units, once the player has answered if that is still due.
    static void Initialize();

    bool CanShowBanner() const { return m_CanShowBanner; }
    /// Also shows or hides the banner.
    void SetCanShowBanner(bool canShow);
    bool FakeInterstitialsAvailable() const;
    bool FakeRewardedVideosAvailable() const;
    /// Null for a unit that was not created.
    BaseAd* GetAd(AdType type) const;

    /// For the units.
    void AdSeen(AdType type, const std::string& placementName, const std::string& networkName);
    void AdClicked(AdType type, const std::string& placementName, const std::string& networkName);
    void AdClosed(AdType type);
    void SendAdStatusNotification(AdType type, AdStatus status);

private:
    static BaseAd* FindAd(AdType type);
    static void _Initialize();

    void OnCreate() override { SetInstance(this); }
    Engine::Routine Co_Initialize();
    void PassConsent();
    bool _ShowAd(AdType type, const std::string& placementName);
    bool CappingAllows(int tries) const;

    int m_MaxTriesBetweenInterstitials = 0;
    int m_MaxTimeBetweenFullScreenAd = 0;  ///< Seconds.
    int m_InterstitialTriesSinceLast = 0;
    double m_LastFullScreenAdTimestamp = 0.0;  ///< On the real-time clock, which a change of the date cannot move.
    bool m_IsInitialized = false;
    bool m_IsPlaytest = false;
    bool m_CanShowBanner = true;
    Engine::RoutineHandle m_Initialization;
    std::unique_ptr<AdPlatform> m_ActivePlatform;
    std::unique_ptr<BaseBannerAd> m_Banner;
    std::unique_ptr<BaseInterstitialAd> m_Interstitial;
    std::unique_ptr<BaseRewardedAd> m_RewardedVideo;
};

}  // namespace Kestrune::MobileToolkit::Ads
