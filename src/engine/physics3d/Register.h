/*
 * Declares the call that adds the 3D physics to a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterPhysics3D(Registry& registry);

}  // namespace Engine
