#pragma once

#include "mobile/ads/BaseAd.h"

namespace Kestrune::MobileToolkit::Ads {

/// What interstitials and rewarded videos share. Each load is shown once, and its close starts the next. A show that
/// fails counts as a close, so whoever was told "shown" always hears of an end.
class BaseFullScreenAd : public BaseAd {
public:
    void OnShowError(const std::string& error) override;
    void OnHide() override;

protected:
    using BaseAd::BaseAd;

    /// Raises the format's `OnAfterClose`.
    virtual void AnnounceClose() = 0;
    /// The ad that was promised could not be shown; its close follows.
    virtual void ExplainFailure() {}

private:
    bool _Show(const std::string& placementID) override;

    bool m_IsShowing = false;
};

}  // namespace Kestrune::MobileToolkit::Ads
