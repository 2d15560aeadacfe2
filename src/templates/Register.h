#pragma once

#include <vector>

#include "engine/app/Registry.h"

namespace Kestrune::Templates {

/// The game template and the features built on it. A game registers its own managers and screens after these.
void Register(Engine::Registry& registry);

/// All that a game on the template stands on, in order, ending with `Register`.
std::vector<Engine::RegisterFunction> Modules();

}  // namespace Kestrune::Templates
