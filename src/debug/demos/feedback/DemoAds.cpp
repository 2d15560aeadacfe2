/*
 * Switches the demo's ads on or off in one call: settings first, then the services, then the video
 * buttons and the banner.
 */
#include "debug/demos/feedback/DemoAds.h"

#include "engine/ui/CanvasGroup.h"
#include "mobile/ads/AdManager.h"
#include "mobile/ads/AdSettings.h"

namespace Kestrune::Widgets::Demo {

using namespace Engine;

using namespace MobileToolkit::Ads;

void DemoAds::Describe(Fields<DemoAds>& fields) {
    fields.Add("m_Services", &DemoAds::m_Services);
    fields.Add("m_Videos", &DemoAds::m_Videos);
}

void DemoAds::SetAdsShown(bool shown) {
    // The game's own settings have no banner.
    AdSettings::GetSettings()->EnableBanners = true;
    // Follows the latest request, so a banner that loads later does not appear after it was
    // hidden.
    AdSettings::GetSettings()->ShowBannerOnLoad = shown;
    // Comes after the settings, so that they are in place when the services first start.
    m_Services->SetActive(true);
    m_Videos->SetInteractable(shown);
    if (shown) {
        AdManager::ShowAd(AdType::Banner);
    } else {
        AdManager::HideAd(AdType::Banner);
    }
}

}  // namespace Kestrune::Widgets::Demo
