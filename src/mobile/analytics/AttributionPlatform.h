#pragma once

#include "foundation/core/SingletonBehaviour.h"
#include "foundation/core/TimeExtensions.h"
#include "mobile/ads/AdManager.h"
#include "mobile/consent/IGDPRForgettable.h"
#include "mobile/core/IInstantiablePlatform.h"
#include "mobile/core/MobileToolkitProfile.h"

namespace Kestrune::MobileToolkit::Attribution {

/// Base of the adapters to services that learn where an install came from. `T` is the derived class.
template <class T>
class AttributionPlatform : public Core::Singletons::SingletonBehaviour<T>,
                            public Common::IInstantiablePlatform,
                            public GDPR::IGDPRForgettable {
protected:
    /// The adapter calls it once its service runs. It registers the install, the first time only.
    void PostInitialization() {
        Ads::AdManager::OnAdSeen.Subscribe(this,
                                           [this](Ads::AdType type, const auto&, const auto&) { OnAdSeen(type); });
        auto& profile = Common::MobileToolkitProfile::Instance();
        if (profile.RegisteredForAttribution()) return;
        profile.RegisterForAttribution();
        _RegisterAppForAdNetworkAttribution();
        UpdateConversionValue();
    }

    /// Called at registration and for each full-screen ad of the next twelve hours. The toolkit has no measure of what
    /// an install is worth, so this version sends nothing; a game that has one passes it to `_UpdateConversionValue`.
    virtual void UpdateConversionValue() {}

    virtual void _RegisterAppForAdNetworkAttribution() = 0;
    virtual void _UpdateConversionValue(int value) = 0;

private:
    static constexpr double CONVERSION_WINDOW = 12 * 60 * 60;  ///< Seconds.

    void OnAdSeen(Ads::AdType type) {
        const bool fullScreen = type == Ads::AdType::Interstitial || type == Ads::AdType::RewardedVideo;
        const double registered = Common::MobileToolkitProfile::Instance().RegisteredForAttributionTimestamp();
        if (fullScreen && TimeExtensions::SecondsSinceTimestamp(registered) < CONVERSION_WINDOW)
            UpdateConversionValue();
    }
};

}  // namespace Kestrune::MobileToolkit::Attribution
