/*
 * Imitates a rewarded video whose screen offers two ways out, one with the reward and one without;
 * loading is a delay followed by a check of the setting.
 */
#include "mobile/ads/fake/EditorFakeRewardedAd.h"

#include "mobile/ads/AdManager.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

void EditorFakeRewardedAd::ProviderLoad(const std::string&) {
    m_Manager.Invoke([this] { FinishLoad(); }, FakeScreen::LOAD_TIME);
}

void EditorFakeRewardedAd::FinishLoad() {
    if (m_Manager.FakeRewardedVideosAvailable()) {
        OnLoadSuccess();
    } else {
        OnLoadError("[RaZoza] Fake Ads - No Rewarded Video Available");
    }
}

void EditorFakeRewardedAd::ProviderShow(const std::string&) {
    m_FakeRewarded.Open("EditorFakeAds_Rewarded", *this);
    // Closing this way reports only the hide, so no reward is given.
    m_FakeRewarded.CloseBy("CloseButton", [this] { OnHide(); });
    m_FakeRewarded.CloseBy("RewardButton", [this] { DoReward(); });
    OnShow();
}

// The reward is reported before the hide, so it is known by the time the ad counts as closed.
void EditorFakeRewardedAd::DoReward() {
    OnRewardSuccess();
    OnHide();
}

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
