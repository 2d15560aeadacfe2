/*
 * Declares the feedback demos' registration, with `Registry` only forward declared.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Widgets::Demo {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Widgets::Demo
