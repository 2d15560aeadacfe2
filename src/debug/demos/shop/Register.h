#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Shop::Demo {

/// The demo "shop", whose managers and coin counter also serve "fortune-wheel".
void Register(Engine::Registry& registry);

}  // namespace Kestrune::Shop::Demo
