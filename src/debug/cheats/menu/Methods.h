#pragma once

#include <vector>

#include "engine/app/Registry.h"
#include "foundation/cheats/Cheat.h"

namespace Kestrune::Cheats::Methods {

/// The cheats of all modules, in the order they were registered.
inline std::vector<Cheat> GetMethods(bool onlyWithoutParameters) {
    std::vector<Cheat> methods = Engine::Registry::Current().All<Cheat>();
    if (onlyWithoutParameters) std::erase_if(methods, [](const Cheat& cheat) { return cheat.TakesValue(); });
    return methods;
}

}  // namespace Kestrune::Cheats::Methods
