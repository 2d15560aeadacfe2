#pragma once

namespace Engine {

class Registry;

/// Cameras, renderers, their assets, and the system that draws each frame.
void RegisterRender(Registry& registry);

}  // namespace Engine
