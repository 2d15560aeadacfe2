/*
 * Gates a light impact on a switch held by the singleton.
 */
#include "presentation/feedback/HapticsEngine.h"

#include "engine/platform/Haptics.h"

namespace Wendle::Haptics {

bool HapticsEngine::HapticsEnabled() {
    // `EnableHaptics(true)` still leaves this false on a device without support.
    return Instance().m_HapticsEnabled && Engine::Haptics::IsSupported();
}

void HapticsEngine::EnableHaptics(bool enabled) {
    Instance().m_HapticsEnabled = enabled;
}

void HapticsEngine::LightImpact() {
    if (HapticsEnabled()) Engine::Haptics::Play(Engine::HapticType::LightImpact);
}

}  // namespace Wendle::Haptics
