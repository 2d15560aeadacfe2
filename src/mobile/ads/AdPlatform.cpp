/*
 * Runs the startup steps of an ad platform: settings are filled through an installed hook, then
 * one of two initializers runs, depending on what the subclass reports.
 */
#include "mobile/ads/AdPlatform.h"

#include "foundation/core/Debug.h"

namespace Kestrune::MobileToolkit::Ads {

Engine::Routine AdPlatform::Preinitialize() {
    // Null unless the platform was built through `AdPlatformType`, whose `Create` sets it.
    if (m_LoadSettings) m_LoadSettings(*this);
    if (!HasPreinitialization()) co_return;
    Debug::LogWarning(
        "[AdPlatform] Your platform requires a preinitialization but the Preinitialize method hasn't been defined. "
        "This will lead to a hanging application.");
    co_await Engine::NextFrame();
}

Engine::Routine AdPlatform::Initialize() {
    if (_AsynchronousInitialization()) {
        co_await _InitializeRoutine();
    } else {
        _Initialize();
    }
}

}  // namespace Kestrune::MobileToolkit::Ads
