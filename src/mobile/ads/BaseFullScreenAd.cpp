#include "mobile/ads/BaseFullScreenAd.h"

#include "engine/core/Log.h"

namespace Kestrune::MobileToolkit::Ads {

bool BaseFullScreenAd::_Show(const std::string& placementID) {
    if (m_IsShowing) return false;
    if (!m_Ready) {
        _Load(placementID);
        return false;
    }
    m_IsShowing = true;
    ProviderShow(placementID);
    return true;
}

void BaseFullScreenAd::OnShowError(const std::string& error) {
    BaseAd::OnShowError(error);
    if (!m_IsShowing) return;
    Engine::Guarded({}, [this] { ExplainFailure(); });
    OnHide();
}

void BaseFullScreenAd::OnHide() {
    // The ad is spent before anyone hears of its close, so that no listener can ask for it again.
    m_Ready = false;
    m_IsShowing = false;
    BaseAd::OnHide();
    AnnounceClose();
    Load(m_PlacementName);
}

}  // namespace Kestrune::MobileToolkit::Ads
