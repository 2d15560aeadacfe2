/*
 * Tracks separately whether a banner is up and whether one is wanted, so that show and hide
 * requests may also come before the load finishes.
 */
#include "mobile/ads/BaseBannerAd.h"

namespace Kestrune::MobileToolkit::Ads {

bool BaseBannerAd::_Show(const std::string& placementID) {
    if (m_Shown) return false;
    if (!m_Ready) {
        m_ShowOnLoad = true;
        return false;
    }
    m_Shown = true;
    ProviderShow(placementID);
    return true;
}

void BaseBannerAd::_Hide() {
    m_ShowOnLoad = false;
    // Cleared first, so that whoever hears of the hiding finds no banner visible.
    if (std::exchange(m_Shown, false)) ProviderHide();
}

void BaseBannerAd::OnLoadSuccess() {
    BaseAd::OnLoadSuccess();
    if (_PlatformAutomaticallyShowsOnLoad()) {
        // The network has already put the banner up; without this mark `_Hide` would skip
        // `ProviderHide`.
        m_Shown = true;
        if (m_ShowOnLoad) {
            OnShow();
        } else {
            _Hide();
        }
    } else if (m_ShowOnLoad) {
        _Show(m_PlacementID);
    }
}

}  // namespace Kestrune::MobileToolkit::Ads
