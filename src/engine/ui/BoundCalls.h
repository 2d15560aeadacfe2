#pragma once

#include <vector>

#include "engine/scene/Methods.h"

namespace Engine {

/// Makes the calls in order. An error in one is logged with the path of `caller` and stops no other.
void CallAll(const std::vector<BoundCall>& calls, Owner caller, const MethodArgument& value = {});

}  // namespace Engine
