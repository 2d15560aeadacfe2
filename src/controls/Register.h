#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Controls {

/// The joysticks, the input recorder's panel and the following hand. The hub and the gestures need no registering.
void Register(Engine::Registry& registry);

}  // namespace Kestrune::Controls
