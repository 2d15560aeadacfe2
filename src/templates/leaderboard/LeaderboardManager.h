#pragma once

#include "foundation/core/SingletonBehaviour.h"
#include "templates/leaderboard/LeaderboardController.h"

namespace Kestrune::Leaderboard {

/// The game's way to a board of invented rivals, which it builds as it starts. The scene also needs a
/// `PseudonymGenerator` and a `LeaderboardArrow`. After a round:
///
///     LeaderboardManager::Instance()->ComputeScore();
///     m_Popup->Show(false, true);  // appears, and then climbs
class LeaderboardManager final : public Core::Singletons::SingletonBehaviour<LeaderboardManager> {
public:
    static void Describe(Engine::Fields<LeaderboardManager>& fields) {
        fields.Add("m_LeaderboardController", &LeaderboardManager::m_LeaderboardController);
    }

    void ComputeScore() { m_LeaderboardController->ComputePlayerScore(); }
    void LaunchClimb() { m_LeaderboardController->LaunchRankUp(); }

    void DEMO_LaunchClimb() {
        ComputeScore();
        LaunchClimb();
    }

private:
    void OnStart() override { m_LeaderboardController->Initialization(); }

    Engine::Ref<LeaderboardController> m_LeaderboardController;
};

}  // namespace Kestrune::Leaderboard
