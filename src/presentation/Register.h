/*
 * Declares the single call that registers the presentation types.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Presentation {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Presentation
