/*
 * Declares the function that registers the shop's components.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Shop {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Shop
