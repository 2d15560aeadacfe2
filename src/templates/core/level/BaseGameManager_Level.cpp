/*
 * Takes a level from start to result, reporting each step to analytics and switching play input.
 * Play is allowed before INGAME is announced, and withdrawn after the result's state and event, so
 * subscribers to these still read it as allowed.
 */
#include "templates/core/level/BaseGameManager_Level.h"

#include "mobile/analytics/QZAnalytics.h"
#include "templates/core/level/BaseDataManager_Level.h"

namespace Kestrune::Templates::Level {

namespace QZAnalytics = MobileToolkit::Analytics::QZAnalytics;

void BaseGameManager_Level::Describe(Engine::Fields<BaseGameManager_Level>& fields) {
    fields.Add("m_CoinsPerWin", &BaseGameManager_Level::m_CoinsPerWin);
}

Engine::Ref<BaseGameManager_Level> BaseGameManager_Level::Instance() {
    return BaseGameManager::Instance().As<BaseGameManager_Level>();
}

void BaseGameManager_Level::InMenu() {
    m_HasWon = false;
    BaseGameManager::InMenu();
}

void BaseGameManager_Level::InGame() {
    QZAnalytics::LogLevelStarted(BaseDataManager_Level::Instance()->CurrentLevel());
    SetCanPlay(true);
    BaseGameManager::InGame();
}

void BaseGameManager_Level::Win(std::optional<int> score, const std::string& progressionPhase) {
    const auto data = BaseDataManager_Level::Instance();
    QZAnalytics::LogLevelSuccess(data->CurrentLevel(), score, progressionPhase);
    // Set before the state change, so that whoever reacts to WIN can read the result.
    m_HasWon = true;
    InWin();
    // On level 4, analytics and the subscribers to WIN read 4, while those of `OnWin` read 5.
    data->NextLevel();
    OnWin.Raise();
    SetCanPlay(false);
}

void BaseGameManager_Level::Lose() {
    QZAnalytics::LogLevelFailed(BaseDataManager_Level::Instance()->CurrentLevel());
    m_HasWon = false;
    InLose();
    OnLose.Raise();
    SetCanPlay(false);
}

}  // namespace Kestrune::Templates::Level
