/*
 * Declares the wheel's registration, with the registry only forward declared.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::FortuneWheel {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::FortuneWheel
