#include "engine/platform/Register.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Java.h"
#include "engine/platform/WebRequest.h"

namespace Engine {

void RegisterPlatform(Registry& registry) {
    Java::Register(registry);
    WebRequest::Register(registry);
    Haptics::Register(registry);
}

}  // namespace Engine
