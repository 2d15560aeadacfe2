/*
 * Builds a new fake banner, interstitial or rewarded ad on each call and hands its ownership to
 * the caller, passing on the manager through whose timer the fake units run their delayed loads.
 */
#include "mobile/ads/fake/EditorFakeAdsPlatform.h"

#include "mobile/ads/fake/EditorFakeBannerAd.h"
#include "mobile/ads/fake/EditorFakeInterstitialAd.h"
#include "mobile/ads/fake/EditorFakeRewardedAd.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

std::unique_ptr<BaseBannerAd> EditorFakeAdsPlatform::CreateBanner(AdManager& manager) {
    return std::make_unique<EditorFakeBannerAd>(manager);
}

std::unique_ptr<BaseInterstitialAd> EditorFakeAdsPlatform::CreateInterstitial(AdManager& manager) {
    return std::make_unique<EditorFakeInterstitialAd>(manager);
}

std::unique_ptr<BaseRewardedAd> EditorFakeAdsPlatform::CreateRewardedVideo(AdManager& manager) {
    return std::make_unique<EditorFakeRewardedAd>(manager);
}

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
