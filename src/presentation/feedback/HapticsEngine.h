#pragma once

#include "foundation/wendle/ProtectedSingleton.h"

namespace Wendle::Haptics {

/// The game's one haptic, behind the player's switch. The switch is on at every launch.
class HapticsEngine : public Patterns::ProtectedSingleton<HapticsEngine> {
public:
    /// The switch is on and the device supports haptics.
    static bool HapticsEnabled();
    static void EnableHaptics(bool enabled);

    /// Does nothing unless `HapticsEnabled`.
    static void LightImpact();

private:
    bool m_HapticsEnabled = true;
};

}  // namespace Wendle::Haptics
