#pragma once

namespace Engine {
class Registry;
}

namespace tarnwick::ZUB::UI {

/// The screens, and the tool that makes their skin previews.
void Register(Engine::Registry& registry);

}  // namespace tarnwick::ZUB::UI
