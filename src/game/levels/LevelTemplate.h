#pragma once

#include "engine/assets/Template.h"
#include "game/levels/LevelPlan.h"

namespace tarnwick::ZUB::Levels {

/// "game/Level" filled with the plan's obstacles, placed pieces and holders, and a hint ghost for each piece of the
/// solution. Errors name `fileName`.
std::unique_ptr<Engine::Template> MakeLevelTemplate(const LevelPlan& plan, std::string_view fileName);

}  // namespace tarnwick::ZUB::Levels
