#pragma once

#include "engine/core/Event.h"
#include "mobile/ads/BaseFullScreenAd.h"

namespace Kestrune::MobileToolkit::Ads {

class BaseRewardedAd : public BaseFullScreenAd {
public:
    /// With whether the player has earned the reward.
    static inline Engine::Event<bool> OnAfterClose;

    static void ShowAdUnavailablePopup();

    /// The network has granted the reward, which the close will announce.
    void OnRewardSuccess() { m_ShouldReward = true; }

protected:
    explicit BaseRewardedAd(AdManager& manager) : BaseFullScreenAd(manager, AdType::RewardedVideo) {}

private:
    void _Hide() override;
    void AnnounceClose() override { OnAfterClose.Raise(std::exchange(m_ShouldReward, false)); }
    void ExplainFailure() override;

    bool m_ShouldReward = false;
};

}  // namespace Kestrune::MobileToolkit::Ads
