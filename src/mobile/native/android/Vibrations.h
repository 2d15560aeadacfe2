#pragma once

#include "mobile/native/IVibrations.h"
#include "mobile/native/android/ANFeature.h"

namespace Kestrune::MobileToolkit::Native::Android {

/// Speaks to the system's vibrator, not to the plugin.
class Vibrations : public ANFeature, public IVibrations {
public:
    void Initialize(const Engine::JavaObject& coreInstance) override;
    bool HasVibration() override;
    void VibrateShort() override;

private:
    Engine::JavaObject m_Vibrator;
    Engine::JavaObject m_VibratorService;
};

}  // namespace Kestrune::MobileToolkit::Native::Android
