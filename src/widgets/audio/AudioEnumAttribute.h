#pragma once

#include <string>
#include <typeinfo>

namespace Kestrune::Audio {

/// Marks a registered enum as the one that `AudioManager::IntToMainEnum` turns numbers into:
///
///     registry.Add(AudioEnumAttribute::On<GameSounds>());
struct AudioEnumAttribute {
    /// The modules that are searched, in this order. The runner's counts only in the runner's demo scene.
    static constexpr const char* RUNNER_MODULE = "Kestrune.Templates.Runner";
    static constexpr const char* GAME_MODULE = "";
    static constexpr const char* DEMO_MODULE = "Kestrune.AudioManager.Demo";

    template <class Enum>
    static AudioEnumAttribute On(std::string module = GAME_MODULE) {
        return {&typeid(Enum), std::move(module)};
    }

    const std::type_info* type;
    std::string module;
};

}  // namespace Kestrune::Audio
