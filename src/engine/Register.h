#pragma once

namespace Engine {

class Registry;

/// The runtime's own components, assets and systems. `Runtime` calls it before any module.
void Register(Registry& registry);

}  // namespace Engine
