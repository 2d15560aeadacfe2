#pragma once

#include "engine/core/Event.h"
#include "mobile/ads/BaseFullScreenAd.h"

namespace Kestrune::MobileToolkit::Ads {

class BaseRewardedAd : public BaseFullScreenAd {
public:
    /// With whether the player has earned the reward.
    static inline Engine::Event<bool> OnAfterClose;
    /// Once a video, as soon as it has earned its reward, while it may still be on screen. The reward is the player's
    /// from then on, even if the program ends before the video closes.
    static inline Engine::Event<> OnRewardEarned;

    static void ShowAdUnavailablePopup();

    /// The network has granted the reward, which the close will announce again.
    void OnRewardSuccess() {
        if (!std::exchange(m_ShouldReward, true)) OnRewardEarned.Raise();
    }

protected:
    explicit BaseRewardedAd(AdManager& manager) : BaseFullScreenAd(manager, AdType::RewardedVideo) {}

private:
    void _Hide() override;
    void AnnounceClose() override { OnAfterClose.Raise(std::exchange(m_ShouldReward, false)); }
    void ExplainFailure() override;

    bool m_ShouldReward = false;
};

}  // namespace Kestrune::MobileToolkit::Ads
