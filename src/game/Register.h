#pragma once

#include <vector>

#include "engine/app/Registry.h"

namespace tarnwick::ZUB {

void Register(Engine::Registry& registry);

/// The game and every module that it stands on, lowest first: what a program passes to the runtime.
std::vector<Engine::RegisterFunction> Modules();

}  // namespace tarnwick::ZUB
