/*
 * Specializes the full-screen ad for interstitials and announces each close through a static
 * event, which all units share and which carries no arguments.
 */
#pragma once

#include "engine/core/Event.h"
#include "mobile/ads/BaseFullScreenAd.h"

namespace Kestrune::MobileToolkit::Ads {

class BaseInterstitialAd : public BaseFullScreenAd {
public:
    static inline Engine::Event<> OnAfterClose;

protected:
    explicit BaseInterstitialAd(AdManager& manager) : BaseFullScreenAd(manager, AdType::Interstitial) {}

private:
    void _Hide() override;
    void AnnounceClose() override { OnAfterClose.Raise(); }
};

}  // namespace Kestrune::MobileToolkit::Ads
