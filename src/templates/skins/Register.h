/*
 * Declares the skins' registration, with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Skins {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Skins
