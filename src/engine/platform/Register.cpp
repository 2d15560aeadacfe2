/*
 * Adds the Java bridge and then the haptics to the registry.
 */
#include "engine/platform/Register.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Java.h"

namespace Engine {

void RegisterPlatform(Registry& registry) {
    Java::Register(registry);
    Haptics::Register(registry);
}

}  // namespace Engine
