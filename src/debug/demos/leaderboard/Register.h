/*
 * Declares the leaderboard demo's registration, with the registry only forward declared.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Leaderboard::Demo {

void Register(Engine::Registry& registry);

}  // namespace Kestrune::Leaderboard::Demo
