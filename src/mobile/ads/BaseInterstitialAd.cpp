/*
 * Answers a request to hide an interstitial with a warning alone, leaving its state unchanged.
 */
#include "mobile/ads/BaseInterstitialAd.h"

#include "foundation/core/Debug.h"

namespace Kestrune::MobileToolkit::Ads {

void BaseInterstitialAd::_Hide() {
    Debug::LogWarning("[RaZoza] Interstitials cannot be manually hidden");
}

}  // namespace Kestrune::MobileToolkit::Ads
