#include "widgets/Register.h"

#include "engine/app/Registry.h"
#include "widgets/ui/NonDrawingGraphic.h"

namespace Kestrune::Widgets {

using namespace Engine;

void Register(Registry& registry) {
    registry.AddComponent<NonDrawingGraphic>();
}

}  // namespace Kestrune::Widgets
