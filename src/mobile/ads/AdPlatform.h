#pragma once

#include <memory>

#include "engine/scene/Routine.h"

namespace Kestrune::MobileToolkit::Ads {

class AdManager;
class BaseBannerAd;
class BaseInterstitialAd;
class BaseRewardedAd;

/// Speaks to one ad network, and makes its three units. The ad manager owns it and calls, in this order:
/// `Preinitialize` (before consent is asked), `SetConsent`, `Initialize`, the `Create` calls, `PostInitialization`.
class AdPlatform : public Engine::Referable {
public:
    bool HasPreinitialization() const { return _HasPreinitialization(); }
    /// Fills the marked fields from the ad settings. It is awaited only when `HasPreinitialization`; such a platform
    /// overrides it and does the filling itself, or else gets a warning.
    virtual Engine::Routine Preinitialize();
    virtual void SetConsent(bool consent) = 0;
    Engine::Routine Initialize();
    virtual std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& manager) = 0;
    virtual std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& manager) = 0;
    virtual std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& manager) = 0;
    virtual void PostInitialization() {}

protected:
    virtual bool _HasPreinitialization() const { return false; }
    /// Whether `Initialize` waits for `_InitializeRoutine` instead of calling `_Initialize`.
    virtual bool _AsynchronousInitialization() const { return false; }
    virtual void _Initialize() {}
    virtual Engine::Routine _InitializeRoutine() { co_return; }

private:
    friend struct AdPlatformType;

    void (*m_LoadSettings)(AdPlatform& platform) = nullptr;  ///< Knows the platform's own class, and so its fields.
};

}  // namespace Kestrune::MobileToolkit::Ads
