#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// A JSON document that keeps its members' order. Include "engine/core/Json.h" to work with one.
using Json = nlohmann::ordered_json;

}  // namespace Engine
