/*
 * Names the manager's scene fields and turns a typed request into a haptic pattern or a plain
 * vibration.
 */
#include "presentation/feedback/HapticsManager.h"

namespace Kestrune::Haptics {

void HapticsManager::Describe(Engine::Fields<HapticsManager>& fields) {
    fields.Add("m_PrintDebugInfo", &HapticsManager::m_PrintDebugInfo);
    fields.Add("m_HapticsEnabled", &HapticsManager::m_HapticsEnabled);
}

void HapticsManager::Haptics(HapticType vibrationType) const {
    // `None` has to leave before the support test, or a device without patterns would vibrate for
    // it.
    if (vibrationType == HapticType::None || !m_HapticsEnabled) return;
    if (Engine::Haptics::IsSupported()) {
        Engine::Haptics::Play(vibrationType);
    } else {
        Engine::Haptics::Vibrate();
    }
}

}  // namespace Kestrune::Haptics
