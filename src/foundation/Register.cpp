/*
 * Enters this module's enums and components in the registry that the caller hands over, all in one
 * call.
 */
#include "foundation/Register.h"

#include "engine/app/Registry.h"
#include "foundation/core/BuildEnums.h"
#include "foundation/core/NumberExtensions.h"
#include "foundation/core/TransformExtensions.h"
#include "foundation/data/ObjectPool.h"
#include "foundation/data/PooledParticle.h"

namespace Kestrune::Foundation {

void Register(Engine::Registry& registry) {
    using namespace Core::Commons;

    // These lists give names without values, so only their order can tie them to the enumerators.
    // Whoever adds, removes or moves an enumerator must change its list as well.
    registry.AddEnum<QOBBuildConfig>({"Release", "Debug"});
    registry.AddEnum<QOBBuildPlatform>({"Editor", "iOS", "Android"});
    registry.AddEnum<UpdateType>({"Normal", "Late", "Fixed", "Manual"});
    registry.AddEnum<NumberExtensions::CurrencySymbolPosition>(
        {"NoSpaceBefore", "NoSpaceAfter", "SpaceBefore", "SpaceAfter"});
    registry.AddEnum<TransformExtensions::Space>({"World", "Self"});

    registry.AddEnum<Pooling::ObjectPool::ExtensionMethod>({"Add", "Double"});
    registry.AddComponent<Pooling::ObjectPool>();
    registry.AddComponent<Pooling::PooledParticle>();
}

}  // namespace Kestrune::Foundation
