#pragma once

#include <string>
#include <string_view>

#include "game/levels/LevelPlan.h"

/// The text form of a level, which docs/LEVELS.md describes.
namespace tarnwick::ZUB::Levels {

inline constexpr const char* LEVEL_EXTENSION = ".level";
inline constexpr const char* LEVEL_FOLDER = "game/levels";
inline constexpr const char* SHAPE_FOLDER = "game/pieces";

/// Raises `FormatError`, with the line's number.
LevelPlan ParseLevel(std::string_view text);
std::string FormatLevel(const LevelPlan& plan);

/// Reads the file of the level folder that has this name, "Level_12". Raises `AssetError`.
LevelPlan LoadLevelPlan(std::string_view name);

}  // namespace tarnwick::ZUB::Levels
