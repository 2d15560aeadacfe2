#pragma once

#include "mobile/ads/AdPlatform.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

/// A platform for development, which needs no network: every flow of an ad can be driven by hand on its screens.
class EditorFakeAdsPlatform : public AdPlatform {
public:
    void SetConsent(bool) override {}
    std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& manager) override;
    std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& manager) override;
    std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& manager) override;
};

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
