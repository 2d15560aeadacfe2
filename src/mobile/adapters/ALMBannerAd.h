#pragma once

#include "mobile/adapters/ALMUnit.h"
#include "mobile/ads/BaseBannerAd.h"

namespace Kestrune::AppLovinMAX {

/// The service's banner is created by the first load, and loads and refreshes by itself from then on. A view is
/// reported when it is shown, and again with each impression.
class ALMBannerAd : public ALMUnit<MobileToolkit::Ads::BaseBannerAd, Sdk::Mediation::Format::Banner> {
public:
    ALMBannerAd(MobileToolkit::Ads::AdManager& manager, Sdk::Mediation::BannerPosition position,
                Engine::Color background);

    float GetYMax() const override;
    void Destroy() override;

private:
    bool _PlatformAutomaticallyShowsOnLoad() const override { return false; }
    void ProviderLoad(const std::string& placementID) override;
    void ProviderShow(const std::string& placementID) override;
    void ProviderHide() override;

    Sdk::Mediation::BannerPosition m_Position;
    Engine::Color m_BGColor;
    std::optional<std::string> m_AdUnitId;  ///< Of the service's banner, once it is created.
};

}  // namespace Kestrune::AppLovinMAX
