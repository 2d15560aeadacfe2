/*
 * Declares the call that registers the tween enums and systems.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterTweens(Registry& registry);

}  // namespace Engine
