/*
 * Registers the leaderboard demo's player, data and game, and adds WinRound by name so that a
 * round can be won from outside the code.
 */
#include "debug/demos/leaderboard/Register.h"

#include "debug/demos/leaderboard/DEMO_LeaderboardPlayer.h"
#include "debug/demos/leaderboard/LeaderboardGame.h"
#include "engine/app/Registry.h"

namespace Kestrune::Leaderboard::Demo {

void Register(Engine::Registry& registry) {
    registry.AddComponent<DEMO_LeaderboardPlayer>();
    registry.AddComponent<LeaderboardData>();
    registry.AddComponent<LeaderboardGame>();
    registry.AddMethod("WinRound", &LeaderboardGame::WinRound);
}

}  // namespace Kestrune::Leaderboard::Demo
