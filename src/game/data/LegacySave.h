#pragma once

#include <string_view>

#include "engine/core/JsonFwd.h"

/// Reads the loosely typed document of the earlier release. What is missing or makes no sense is null, 0 or false.
namespace tarnwick::ZUB::Data::LegacySave {

inline constexpr const char* DOCUMENT = "config.json";

const Engine::Json& Member(const Engine::Json& node, std::string_view name);
int AsInt(const Engine::Json& value);
bool AsBool(const Engine::Json& value);

}  // namespace tarnwick::ZUB::Data::LegacySave
