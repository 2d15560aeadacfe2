/*
 * Tells the player through a native dialog that a rewarded video is unavailable or has failed, and
 * answers hide requests with a warning alone.
 */
#include "mobile/ads/BaseRewardedAd.h"

#include "foundation/core/Debug.h"
#include "mobile/native/YOQNative.h"

namespace Kestrune::MobileToolkit::Ads {
namespace {

void AdviseToCheckConnection(const std::string& title) {
    Native::YOQNative::Dialogs().ShowDialog(title, "Please check your internet connection and try again", "OK", {});
}

}  // namespace

void BaseRewardedAd::ShowAdUnavailablePopup() {
    AdviseToCheckConnection("No rewarded video available");
}

// Reached only for a video already reported as shown, before its close is announced.
void BaseRewardedAd::ExplainFailure() {
    AdviseToCheckConnection("Error while showing video");
}

void BaseRewardedAd::_Hide() {
    Debug::LogWarning("[RaZoza] Rewarded videos cannot be manually hidden");
}

}  // namespace Kestrune::MobileToolkit::Ads
