#include "mobile/ads/fake/EditorFakeBannerAd.h"

#include "mobile/ads/AdManager.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

EditorFakeBannerAd::EditorFakeBannerAd(AdManager& manager) : BaseBannerAd(manager) {
    // Open comes first because it creates the object that `SetVisible` acts on.
    m_FakeBanner.Open("EditorFakeAds_Banner", *this);
    m_FakeBanner.SetVisible(false);
}

void EditorFakeBannerAd::ProviderLoad(const std::string&) {
    constexpr float LOAD_TIME = 1.f;
    m_Manager.Invoke([this] { OnLoadSuccess(); }, LOAD_TIME);
}

void EditorFakeBannerAd::ProviderShow(const std::string&) {
    m_FakeBanner.SetVisible(true);
    OnShow();
}

void EditorFakeBannerAd::ProviderHide() {
    m_FakeBanner.SetVisible(false);
    OnHide();
}

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
