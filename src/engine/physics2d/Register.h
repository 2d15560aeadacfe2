/*
 * Declares the single entry point that registers the 2D physics.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterPhysics2D(Registry& registry);

}  // namespace Engine
