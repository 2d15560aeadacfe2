#pragma once

#include <array>
#include <string_view>

#include "engine/core/JsonFwd.h"

/// Reads the loosely typed document of the earlier release. What is missing or makes no sense is null, 0 or false.
namespace tarnwick::ZUB::Data::LegacySave {

inline constexpr const char* DOCUMENT = "config.json";

/// The earlier release's skins. Its document names them by their position in this list, counted from 1, and so they
/// keep their meaning whatever becomes of the catalogue.
inline constexpr std::array<std::string_view, 15> SKINS = {
    "01_Base",   "02_Meadow", "03_Sunset",  "04_Ocean",  "05_Candy",  "06_Midnight", "07_Blueprint", "08_Autumn",
    "09_Arctic", "10_Neon",   "11_Volcano", "12_Jungle", "13_Cosmos", "14_Royal",    "15_Ink"};

const Engine::Json& Member(const Engine::Json& node, std::string_view name);
int AsInt(const Engine::Json& value);
bool AsBool(const Engine::Json& value);

}  // namespace tarnwick::ZUB::Data::LegacySave
