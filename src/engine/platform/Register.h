#pragma once

namespace Engine {

class Registry;

/// The device's services: the Java bridge, web requests and haptics.
void RegisterPlatform(Registry& registry);

}  // namespace Engine
