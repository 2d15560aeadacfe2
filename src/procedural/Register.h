/*
 * Declares the one call that adds the procedural components to a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Procedural {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Procedural
