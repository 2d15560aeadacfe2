#pragma once

#include "engine/platform/Haptics.h"
#include "foundation/core/SingletonBehaviour.h"

namespace Kestrune::Haptics {

using Engine::HapticType;

/// The toolkit's typed haptics, behind a switch: `HapticsManager::Instance()->Haptics(HapticType::Success)`.
class HapticsManager : public Core::Singletons::SingletonBehaviour<HapticsManager> {
public:
    static void Describe(Engine::Fields<HapticsManager>& fields);

    /// These need a manager in the scene.
    static bool HapticsEnabled() { return Instance()->m_HapticsEnabled; }
    static void SetHapticsEnabled(bool enabled) { Instance()->m_HapticsEnabled = enabled; }

    /// A device without haptic patterns gives a plain vibration instead.
    void Haptics(HapticType vibrationType) const;

private:
    bool m_PrintDebugInfo = false;  ///< Scenes may set it; it has no effect.
    bool m_HapticsEnabled = true;
};

}  // namespace Kestrune::Haptics
