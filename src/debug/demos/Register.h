#pragma once

#include <string>
#include <vector>

#include "engine/app/Registry.h"

namespace Kestrune::Demos {

/// Every module that a demo scene may use, in order, with the demos' own classes last.
std::vector<Engine::RegisterFunction> Modules();

/// The demo NAME is the scene assets/demos/NAME.json. In alphabetical order; it needs no running runtime.
std::vector<std::string> Names();

}  // namespace Kestrune::Demos
