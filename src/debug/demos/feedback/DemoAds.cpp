#include "debug/demos/feedback/DemoAds.h"

#include "mobile/ads/AdManager.h"
#include "mobile/ads/AdSettings.h"

namespace Kestrune::Widgets::Demo {

using namespace Engine;

using namespace MobileToolkit::Ads;

void DemoAds::Describe(Fields<DemoAds>& fields) {
    fields.Add("m_Services", &DemoAds::m_Services);
}

void DemoAds::SetBannerShown(bool shown) {
    // The game's own settings have no banner.
    AdSettings::GetSettings()->EnableBanners = true;
    AdSettings::GetSettings()->ShowBannerOnLoad = shown;
    m_Services->SetActive(true);
    if (shown) {
        AdManager::ShowAd(AdType::Banner);
    } else {
        AdManager::HideAd(AdType::Banner);
    }
}

}  // namespace Kestrune::Widgets::Demo
