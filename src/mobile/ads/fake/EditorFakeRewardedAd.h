#pragma once

#include "mobile/ads/BaseRewardedAd.h"
#include "mobile/ads/fake/FakeScreen.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

/// Its loads fail while the ad settings' "FakeRewardedVideosAvailable" is off.
class EditorFakeRewardedAd : public BaseRewardedAd {
public:
    explicit EditorFakeRewardedAd(AdManager& manager) : BaseRewardedAd(manager) {}

private:
    void ProviderLoad(const std::string& placementID) override;
    void ProviderShow(const std::string& placementID) override;
    void FinishLoad();
    void DoReward();

    FakeScreen m_FakeRewarded;
};

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
