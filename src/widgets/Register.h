#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Widgets {

/// The audio manager, UI widgets, feedback effects and scene utilities. It needs `Foundation::Register` before it.
void Register(Engine::Registry& registry);

}  // namespace Kestrune::Widgets
