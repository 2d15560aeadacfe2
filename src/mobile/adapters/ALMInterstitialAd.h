/*
 * Ties the interstitial format to ALMUnit, whose full-screen helpers load and show the ad, and
 * turns the service's hidden report into OnHide.
 */
#pragma once

#include "mobile/adapters/ALMUnit.h"
#include "mobile/ads/BaseInterstitialAd.h"

namespace Kestrune::AppLovinMAX {

class ALMInterstitialAd : public ALMUnit<MobileToolkit::Ads::BaseInterstitialAd, Sdk::Mediation::Format::Interstitial> {
public:
    explicit ALMInterstitialAd(MobileToolkit::Ads::AdManager& manager) : ALMUnit(manager) {
        // Comes on top of the five reports that ALMUnit subscribes to.
        Reports().OnHidden.Subscribe(this, &ALMInterstitialAd::OnHide);
    }

private:
    void ProviderLoad(const std::string& id) override { LoadFullScreen(id); }
    void ProviderShow(const std::string& id) override { ShowFullScreen(id, "Flow error in ad management!"); }
};

}  // namespace Kestrune::AppLovinMAX
