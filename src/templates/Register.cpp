#include "templates/Register.h"

#include "templates/core/Register.h"
#include "templates/skins/Register.h"

namespace Kestrune::Templates {

void Register(Engine::Registry& registry) {
    Core::Register(registry);
    Skins::Register(registry);
}

}  // namespace Kestrune::Templates
