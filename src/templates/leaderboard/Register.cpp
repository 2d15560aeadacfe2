/*
 * Makes the board's components known to the engine's registry, along with the methods that are
 * called by name. The controller, the popup and the tile come in through the headers of the
 * manager and the button.
 */
#include "templates/leaderboard/Register.h"

#include "engine/app/Registry.h"
#include "templates/leaderboard/LeaderboardArrow.h"
#include "templates/leaderboard/LeaderboardButton.h"
#include "templates/leaderboard/LeaderboardManager.h"
#include "templates/leaderboard/LeaderboardSoundController.h"
#include "templates/leaderboard/PseudonymGenerator.h"

namespace Kestrune::Leaderboard {

void Register(Engine::Registry& registry) {
    registry.AddComponent<LeaderboardArrow>();
    registry.AddComponent<LeaderboardButton>();
    registry.AddComponent<LeaderboardController>();
    registry.AddComponent<LeaderboardManager>();
    registry.AddComponent<LeaderboardPopup>();
    registry.AddComponent<LeaderboardSoundController>();
    registry.AddComponent<PseudonymGenerator>();
    registry.AddComponent<TileDisplayer>();

    // The strings are separate from the C++ names, so renaming a method leaves its registered name
    // as it was.
    registry.AddMethod("OpenLeaderboard", &LeaderboardButton::OpenLeaderboard);
    registry.AddMethod("DEMO_LaunchClimb", &LeaderboardManager::DEMO_LaunchClimb);
    registry.AddMethod("Next", &LeaderboardPopup::Next);
}

}  // namespace Kestrune::Leaderboard
