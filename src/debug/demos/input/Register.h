/*
 * Declares the input demos' registration, with the registry only forward declared.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Controls::Demo {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Controls::Demo
