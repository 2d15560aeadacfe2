/*
 * Declares a banner that keeps a single screen for repeated showing and hiding.
 */
#pragma once

#include "mobile/ads/BaseBannerAd.h"
#include "mobile/ads/fake/FakeScreen.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

/// Loads in a second, and never fails to.
class EditorFakeBannerAd : public BaseBannerAd {
public:
    explicit EditorFakeBannerAd(AdManager& manager);

    void Destroy() override {}

private:
    // A finished load leaves the screen hidden; only `ProviderShow` makes it visible.
    bool _PlatformAutomaticallyShowsOnLoad() const override { return false; }
    void ProviderLoad(const std::string& placementID) override;
    void ProviderShow(const std::string& placementID) override;
    void ProviderHide() override;

    // Opened in the constructor, so show and hide can use it without a check.
    FakeScreen m_FakeBanner;
};

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
