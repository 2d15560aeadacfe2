/*
 * Drives one banner of the mediation service. The first ProviderLoad creates it and keeps its id,
 * which showing and hiding use from then on; further loads do nothing until Destroy has emptied
 * the id.
 */
#include "mobile/adapters/ALMBannerAd.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace Kestrune::AppLovinMAX {

namespace Mediation = Sdk::Mediation;

ALMBannerAd::ALMBannerAd(MobileToolkit::Ads::AdManager& manager, Mediation::BannerPosition position,
                         Engine::Color background)
    : ALMUnit(manager), m_Position(position), m_BGColor(background) {
    Reports().OnCollapsed.Subscribe(this, &ALMBannerAd::OnHide);
}

void ALMBannerAd::ProviderLoad(const std::string& placementID) {
    if (m_AdUnitId) return;
    m_AdUnitId = placementID;
    Mediation::CreateBanner(placementID, m_Position);
    Mediation::SetBannerBackgroundColor(placementID, m_BGColor);
}

void ALMBannerAd::ProviderShow(const std::string&) {
    Mediation::ShowBanner(m_AdUnitId.value());
    // Showing before the first load throws std::bad_optional_access.
    OnShow();
}

void ALMBannerAd::ProviderHide() {
    Mediation::HideBanner(m_AdUnitId.value());
    OnHide();
}

float ALMBannerAd::GetYMax() const {
    constexpr float MARGIN = 20.f;
    constexpr float LARGEST_SHARE = 0.075f;
    const Engine::Rect layout = Mediation::BannerLayout(m_AdUnitId.value_or(""));
    if (layout.width <= 0.f) return DEFAULT_BANNER_HEIGHT;
    const Engine::Vec2 screen = Engine::Screen::Size();
    // A 320 by 50 layout on a 1080 by 1920 screen scales to 168.75, makes 188.75 with the margin,
    // and is cut to 144, the largest share.
    return std::min(layout.height * screen.x / layout.width + MARGIN, screen.y * LARGEST_SHARE);
}

void ALMBannerAd::Destroy() {
    Hide();
    // Hide comes first because ProviderHide needs the id. Once the id is emptied, the next load
    // creates a new banner.
    if (m_AdUnitId) Mediation::DestroyBanner(*std::exchange(m_AdUnitId, std::nullopt));
    m_Ready = false;
}

}  // namespace Kestrune::AppLovinMAX
