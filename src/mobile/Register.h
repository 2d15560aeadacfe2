#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::MobileToolkit {

/// Start-up, ads, analytics, consent and native features, with their adapters. It needs `Sdk::Register` before it.
void Register(Engine::Registry& registry);

}  // namespace Kestrune::MobileToolkit
