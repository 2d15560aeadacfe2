#pragma once

#include "foundation/core/EnumAttribute.h"

namespace Kestrune::Audio {

/// Marks a registered enum as the one that `AudioManager::IntToMainEnum` turns numbers into:
///
///     registry.Add(AudioEnumAttribute::On<GameSounds>());
struct AudioEnumAttribute : Core::EnumAttribute<AudioEnumAttribute> {
    static constexpr const char* DEMO_MODULE = "Kestrune.AudioManager.Demo";
};

}  // namespace Kestrune::Audio
