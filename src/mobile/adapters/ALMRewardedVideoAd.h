/*
 * Ties the rewarded format to ALMUnit, whose full-screen helpers load and show the ad, and adds
 * the reports of closing and reward.
 */
#pragma once

#include "mobile/adapters/ALMUnit.h"
#include "mobile/ads/BaseRewardedAd.h"

namespace Kestrune::AppLovinMAX {

class ALMRewardedVideoAd : public ALMUnit<MobileToolkit::Ads::BaseRewardedAd, Sdk::Mediation::Format::Rewarded> {
public:
    explicit ALMRewardedVideoAd(MobileToolkit::Ads::AdManager& manager) : ALMUnit(manager) {
        Reports().OnHidden.Subscribe(this, &ALMRewardedVideoAd::OnHide);
        // The reward has a report of its own; the hidden report is not wired to OnRewardSuccess.
        Reports().OnReceivedReward.Subscribe(this, &ALMRewardedVideoAd::OnRewardSuccess);
    }

private:
    void ProviderLoad(const std::string& id) override { LoadFullScreen(id); }
    void ProviderShow(const std::string& id) override { ShowFullScreen(id, "[RaZoza] Flow error in ad management!"); }
};

}  // namespace Kestrune::AppLovinMAX
