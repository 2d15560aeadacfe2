#pragma once

#include "templates/leaderboard/LeaderboardPopup.h"

namespace Kestrune::Leaderboard {

/// The menu's way into the board, which appears once the player has come far enough. It needs a game manager, and a
/// save record that is a `BaseData_Level`.
class LeaderboardButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LeaderboardButton>& fields);

    void OpenLeaderboard();
    /// Shows or hides the button by the player's level. It runs at creation and at every return to the menu.
    void ShowButton();

private:
    void OnCreate() override;

    Engine::Ref<LeaderboardPopup> m_LeaderboardPopup;
    Engine::Ref<Engine::SceneObject> m_Root;
    int m_LevelBeforeToShow = 0;
};

}  // namespace Kestrune::Leaderboard
