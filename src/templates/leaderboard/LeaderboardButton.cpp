/*
 * Ties the button to the game's state and the player's level: it is shown or hidden as they
 * change, and a press opens the popup.
 */
#include "templates/leaderboard/LeaderboardButton.h"

#include "templates/core/BaseGameManager.h"
#include "templates/core/level/BaseData_Level.h"
#include "templates/leaderboard/LeaderboardSoundController.h"

namespace Kestrune::Leaderboard {

using namespace Engine;
using Templates::Core::State;

void LeaderboardButton::Describe(Fields<LeaderboardButton>& fields) {
    fields.Add("m_LeaderboardPopup", &LeaderboardButton::m_LeaderboardPopup);
    fields.Add("m_Root", &LeaderboardButton::m_Root);
    fields.Add("m_LevelBeforeToShow", &LeaderboardButton::m_LevelBeforeToShow);
}

void LeaderboardButton::OnCreate() {
    Templates::Core::BaseGameManager::Instance()->OnStateChanged.Subscribe(this, [this](State state) {
        if (state == State::MENU) ShowButton();
    });
    // The subscription hears only later changes, so the first state is set here.
    ShowButton();
}

void LeaderboardButton::ShowButton() {
    // With a threshold of 3 the button is hidden at level 2 and shown from level 3.
    m_Root->SetActive(Templates::Level::BaseData_Level::Instance().Level >= m_LevelBeforeToShow);
}

void LeaderboardButton::OpenLeaderboard() {
    LeaderboardSoundController::Click();
    m_LeaderboardPopup->Show(true, false);
}

}  // namespace Kestrune::Leaderboard
