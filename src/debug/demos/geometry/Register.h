/*
 * Declares the geometry demos' registration; the forward declaration spares includers the
 * registry's header.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Demos {

void RegisterProceduralDemos(Engine::Registry& registry);

}  // namespace Kestrune::Demos
