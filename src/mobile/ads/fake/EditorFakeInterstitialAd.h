#pragma once

#include "mobile/ads/BaseInterstitialAd.h"
#include "mobile/ads/fake/FakeScreen.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

/// Its loads fail while the ad settings' "FakeInterstitialsAvailable" is off.
class EditorFakeInterstitialAd : public BaseInterstitialAd {
public:
    explicit EditorFakeInterstitialAd(AdManager& manager) : BaseInterstitialAd(manager) {}

private:
    void ProviderLoad(const std::string& placementID) override;
    void ProviderShow(const std::string& placementID) override;
    void FinishLoad();

    FakeScreen m_FakeInterstitial;
};

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
