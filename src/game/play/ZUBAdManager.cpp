/*
 * Wraps the ad events in routines that a caller can wait for. `m_Video` holds the one rewarded
 * video under way, and both the guard against a second request and `IsShowingVideo` read it. The
 * handlers only set locals, which the routines poll once a frame.
 */
#include "game/play/ZUBAdManager.h"

#include "game/play/ErrorDisplayer.h"
#include "mobile/ads/AdManager.h"
#include "mobile/ads/BaseInterstitialAd.h"
#include "mobile/ads/BaseRewardedAd.h"

namespace tarnwick::ZUB::Ads {

using namespace Kestrune::MobileToolkit::Ads;

void ZUBAdManager::Describe(Engine::Fields<ZUBAdManager>& fields) {
    fields.Add("m_MinLevelToShowAd", &ZUBAdManager::m_MinLevelToShowAd);
}

Engine::Routine ZUBAdManager::ShowInter(int level) {
    if (level < Instance()->m_MinLevelToShowAd || !AdManager::IsAdReady(AdType::Interstitial)) co_return;

    bool closed = false;
    // Subscribed before the ad is shown, so that a close raised at once is not missed.
    const Engine::Subscription close = BaseInterstitialAd::OnAfterClose.SubscribeScoped([&closed] { closed = true; });
    // Without an ad no close would come, and the loop below would not end.
    if (!AdManager::ShowAd(AdType::Interstitial)) co_return;
    while (!closed) co_await Engine::NextFrame();
}

void ZUBAdManager::ShowRewardedAdRoutine(std::function<void()> completedAction, std::string placement) {
    ZUBAdManager& self = *Instance();
    if (!self.m_Video)
        self.m_Video = self.StartRoutine(Co_ShowRewarded(std::move(completedAction), std::move(placement)));
}

Engine::Routine ZUBAdManager::Co_ShowRewarded(std::function<void()> completedAction, std::string placement) {
    if (!AdManager::IsAdReady(AdType::RewardedVideo)) {
        ErrorDisplayer::DisplayAdNotReadyError();
        co_return;
    }

    bool earned = false;
    // Empty while the video is open; afterwards it says whether the close reported a reward.
    std::optional<bool> closedRewarded;
    const Engine::Subscription earn = BaseRewardedAd::OnRewardEarned.SubscribeScoped([&earned] { earned = true; });
    const Engine::Subscription close =
        BaseRewardedAd::OnAfterClose.SubscribeScoped([&closedRewarded](bool rewarded) { closedRewarded = rewarded; });
    const bool shown = AdManager::ShowAd(AdType::RewardedVideo, placement);
    while (shown && !earned && !closedRewarded) co_await Engine::NextFrame();

    // Either event may bring the reward, so their order does not matter.
    const bool rewarded = earned || closedRewarded == true;
    // Runs before the wait for the close. The routine then stays alive, which keeps `m_Video` set
    // and further requests out.
    if (rewarded && completedAction) completedAction();
    while (shown && !closedRewarded) co_await Engine::NextFrame();
    if (shown && !rewarded) ErrorDisplayer::DisplayAdNotWatchedError();
}

Engine::Routine ZUBAdManager::WaitForVideoToClose() {
    bool closed = false;
    // The close event ends the wait even if `m_Video` is still set in that frame. The handle
    // covers a video that ends without one, such as one that was not ready.
    const Engine::Subscription close = BaseRewardedAd::OnAfterClose.SubscribeScoped([&closed](bool) { closed = true; });
    while (!closed && IsShowingVideo()) co_await Engine::NextFrame();
}

}  // namespace tarnwick::ZUB::Ads
