/*
 * Declares the audio demos' registration, with `Registry` only forward declared.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Audio::Demo {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Audio::Demo
