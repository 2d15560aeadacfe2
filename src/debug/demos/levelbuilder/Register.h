/*
 * Declares the level builder demo's registration, with the registry only forward declared.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::LevelBuilder::Demo {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::LevelBuilder::Demo
