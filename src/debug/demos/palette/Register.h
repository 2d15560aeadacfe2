/*
 * Declares the palette demo's registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::ColorPalette::Demo {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::ColorPalette::Demo
