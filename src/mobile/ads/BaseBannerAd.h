#pragma once

#include "mobile/ads/BaseAd.h"

namespace Kestrune::MobileToolkit::Ads {

/// A banner stays ready after it is hidden. One asked for before it has loaded is shown when it has.
class BaseBannerAd : public BaseAd {
public:
    static constexpr float DEFAULT_BANNER_HEIGHT = 145.f;

    bool Shown() const { return m_Shown; }
    /// The pixels that it covers at the bottom of the screen.
    virtual float GetYMax() const { return DEFAULT_BANNER_HEIGHT; }
    /// Releases the network's banner.
    virtual void Destroy() = 0;

    void OnLoadSuccess() override;

protected:
    explicit BaseBannerAd(AdManager& manager) : BaseAd(manager, AdType::Banner) {}

    /// Whether the network puts a banner up by itself as soon as it has loaded.
    virtual bool _PlatformAutomaticallyShowsOnLoad() const = 0;
    virtual void ProviderHide() = 0;

private:
    bool _Show(const std::string& placementID) override;
    void _Hide() override;

    bool m_Shown = false;
    bool m_ShowOnLoad = false;
};

}  // namespace Kestrune::MobileToolkit::Ads
