/*
 * Declares the pooling demo's registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Pooling::Demo {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Pooling::Demo
