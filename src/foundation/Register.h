/*
 * Declares the single call that registers this module's types.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Foundation {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Foundation
