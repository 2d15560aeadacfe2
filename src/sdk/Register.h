#pragma once

namespace Engine {
class Registry;
}

/// Stand-ins for the outside services and Java plugins that the toolkit calls. Nothing here leaves the machine: what a
/// service receives goes to the `Journal`.
namespace Sdk {

void Register(Engine::Registry& registry);

}  // namespace Sdk
