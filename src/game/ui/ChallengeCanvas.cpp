/*
 * Fills the challenge screen from the player's progress and leads on to the unlock scene. Closing
 * is only announced through `OnCloseIntent`, and a level button asks for the unlock scene through
 * an event of its own.
 */
#include "game/ui/ChallengeCanvas.h"

#include <cmath>
#include <numbers>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/ChallengeHugeLockScene.h"
#include "game/ui/ChallengeLevelButton.h"
#include "game/ui/ChallengeLevelGroup.h"
#include "presentation/localization/LocalizationTools.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::Localization;
using Data::DataManager;

void ChallengeCanvas::Describe(Fields<ChallengeCanvas>& fields) {
    fields.Inherit<SlidingCanvas>();
    fields.Add("m_LevelGroups", &ChallengeCanvas::m_LevelGroups);
    fields.Add("m_CloseButton", &ChallengeCanvas::m_CloseButton);
    fields.Add("m_HugeLockScene", &ChallengeCanvas::m_HugeLockScene);
    fields.Add("m_YouBeatText", &ChallengeCanvas::m_YouBeatText);
}

void ChallengeCanvas::OnCreate() {
    m_CloseButton->OnClick.Subscribe(this, [] { OnCloseIntent.Raise(); });
    ChallengeLevelButton::OnGoToUnlockScreenIntent.Subscribe(this, &ChallengeCanvas::GoToUnlock);
}

void ChallengeCanvas::Show() {
    SlidingCanvas::Show();
    // The unlock scene may still be open from the last visit.
    m_HugeLockScene->Hide();
    // Done at each showing, so that progress made since the last one appears.
    Initialize();
}

void ChallengeCanvas::Initialize() {
    for (int row = 0; row < std::ssize(m_LevelGroups); ++row) m_LevelGroups[row]->InitializeRow(row);

    // The cast comes before the division; whole numbers would give 0 until the last level.
    const double done =
        static_cast<double>(DataManager::PlayerData().LastCompletedChallengeLevel) / DataManager::CHALLENGE_MAX;
    // Half a cosine wave, slow at both ends: a quarter of the levels gives 15 percent, half gives
    // 50 and all give 100.
    const int percent = RoundToInt(100.0 * (1.0 - std::cos(std::numbers::pi * done)) / 2.0);
    LocalizationTools::Localize(m_YouBeatText, "UI/Challenge/YouBeat", LocalizationEngine::Case::Keep,
                                {"X", std::to_string(percent)});
}

void ChallengeCanvas::GoToUnlock(int levelIndex) {
    // Filled in before it is shown, with the keys already spent and the keys the level costs.
    m_HugeLockScene->Initialize(levelIndex, DataManager::PlayerData().KeysSpentOnLastChallengeLevel,
                                DataManager::GetKeysForChallenge(levelIndex));
    m_HugeLockScene->Show();
}

}  // namespace tarnwick::ZUB::UI
