#pragma once

namespace Engine {

class Registry;

/// Canvases, graphics, layout and controls, with the event system and the layout pass.
void RegisterUI(Registry& registry);

}  // namespace Engine
