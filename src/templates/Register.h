#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Templates {

/// The game template and the features built on it. A game registers its own managers and screens after these.
void Register(Engine::Registry& registry);

}  // namespace Kestrune::Templates
