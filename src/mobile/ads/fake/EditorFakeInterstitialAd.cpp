/*
 * Imitates a full-screen ad: a load ends after a delay, and each show opens a fresh screen that
 * its close button destroys.
 */
#include "mobile/ads/fake/EditorFakeInterstitialAd.h"

#include "mobile/ads/AdManager.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

void EditorFakeInterstitialAd::ProviderLoad(const std::string&) {
    m_Manager.Invoke([this] { FinishLoad(); }, FakeScreen::LOAD_TIME);
}

void EditorFakeInterstitialAd::FinishLoad() {
    // Read when the delay ends, so switching the setting during those two seconds still decides
    // the result.
    if (m_Manager.FakeInterstitialsAvailable()) {
        OnLoadSuccess();
    } else {
        OnLoadError("[RaZoza] Fake Ads - No Interstitials Available");
    }
}

void EditorFakeInterstitialAd::ProviderShow(const std::string&) {
    m_FakeInterstitial.Open("EditorFakeAds_Interstitial", *this);
    m_FakeInterstitial.CloseBy("CloseButton", [this] { OnHide(); });
    OnShow();
}

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
