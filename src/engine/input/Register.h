#pragma once

namespace Engine {

class Registry;

/// Lets assets name a `Key`.
void RegisterInput(Registry& registry);

}  // namespace Engine
