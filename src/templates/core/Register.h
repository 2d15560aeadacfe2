#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Templates::Core {

/// The classes of the core, level and runner layers that a scene can use without deriving from them.
void Register(Engine::Registry& registry);

}  // namespace Kestrune::Templates::Core
