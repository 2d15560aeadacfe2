#include "foundation/Register.h"

#include "engine/app/Registry.h"
#include "foundation/core/BuildEnums.h"
#include "foundation/core/NumberExtensions.h"

namespace Kestrune::Foundation {

void Register(Engine::Registry& registry) {
    using namespace Core::Commons;

    registry.AddEnum<QOBBuildConfig>({"Release", "Debug"});
    registry.AddEnum<QOBBuildPlatform>({"Editor", "iOS", "Android"});
    registry.AddEnum<UpdateType>({"Normal", "Late", "Fixed", "Manual"});
    registry.AddEnum<NumberExtensions::CurrencySymbolPosition>(
        {"NoSpaceBefore", "NoSpaceAfter", "SpaceBefore", "SpaceAfter"});
}

}  // namespace Kestrune::Foundation
