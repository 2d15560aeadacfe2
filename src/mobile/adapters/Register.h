#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::MobileToolkit {

/// The adapters to outside services. The rest of the toolkit names none of them.
void RegisterAdapters(Engine::Registry& registry);

}  // namespace Kestrune::MobileToolkit
