#pragma once

#include "templates/core/BaseGameManager.h"
#include "templates/core/Save.h"
#include "templates/core/level/BaseDataManager_Level.h"
#include "templates/leaderboard/LeaderboardManager.h"
#include "templates/leaderboard/LeaderboardPopup.h"

namespace Kestrune::Leaderboard::Demo {

class LeaderboardData final : public Templates::Level::BaseDataManager_Level {
    void LoadData() override { Templates::Core::Save::Load<Templates::Level::BaseData_Level>(); }
};

/// A game whose rounds are won at the press of a button, and which shows the climb after each.
class LeaderboardGame final : public Templates::Core::BaseGameManager {
public:
    static void Describe(Engine::Fields<LeaderboardGame>& fields) { fields.Add("m_Popup", &LeaderboardGame::m_Popup); }

    void WinRound() {
        LeaderboardData::Instance()->NextLevel();
        ChangeState(Templates::Core::State::WIN);
        LeaderboardManager::Instance()->ComputeScore();
        m_Popup->Show(false, true);
    }

private:
    void OnCreate() override { LeaderboardPopup::OnHide.Subscribe(this, &LeaderboardGame::InMenu); }

    Engine::Ref<LeaderboardPopup> m_Popup;
};

}  // namespace Kestrune::Leaderboard::Demo
