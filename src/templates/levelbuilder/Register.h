/*
 * Declares the level builder's registration entry point without the registry's header.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::LevelBuilder {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::LevelBuilder
