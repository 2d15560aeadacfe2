#include "engine/ui/BoundCalls.h"

#include "engine/core/Log.h"

namespace Engine {

void CallAll(const std::vector<BoundCall>& calls, Owner caller, const MethodArgument& value) {
    for (const BoundCall& call : std::vector(calls)) Guarded(caller, [&] { call.Call(value); });
}

}  // namespace Engine
