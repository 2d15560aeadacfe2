/*
 * Shows one challenge level in the state that the player's progress gives it and turns clicks into
 * intents. Initialize compares the level's number with the last completed one, picks a status and
 * lets SetStatus switch the panels. The button starts nothing itself: a locked level asks for the
 * unlock screen, and a playable or completed one asks for the level.
 */
#include "game/ui/ChallengeLevelButton.h"

#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/PointerUpDownButton.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using Data::DataManager;

void ChallengeLevelButton::Describe(Fields<ChallengeLevelButton>& fields) {
    fields.Add("m_LockedPanel", &ChallengeLevelButton::m_LockedPanel);
    fields.Add("m_PlayablePanel", &ChallengeLevelButton::m_PlayablePanel);
    fields.Add("m_CompletedPanel", &ChallengeLevelButton::m_CompletedPanel);
    fields.Add("m_UnplayablePanel", &ChallengeLevelButton::m_UnplayablePanel);
    fields.Add("m_UnreachablePanel", &ChallengeLevelButton::m_UnreachablePanel);
    fields.Add("m_PlayableLevelText", &ChallengeLevelButton::m_PlayableLevelText);
    fields.Add("m_CompletedLevelText", &ChallengeLevelButton::m_CompletedLevelText);
    fields.Add("m_LockedButton", &ChallengeLevelButton::m_LockedButton);
    fields.Add("m_PlayableButton", &ChallengeLevelButton::m_PlayableButton);
    fields.Add("m_CompletedButton", &ChallengeLevelButton::m_CompletedButton);
}

void ChallengeLevelButton::OnCreate() {
    // The number is read at the time of the click, so Initialize can give the button another level
    // without subscribing again.
    m_LockedButton->OnPointerClick.Subscribe(this, [this] { OnGoToUnlockScreenIntent.Raise(m_LevelIndex); });
    for (const auto& button : {m_PlayableButton, m_CompletedButton}) {
        button->OnPointerClick.Subscribe(this, [this] { OnGoToChallengeIntent.Raise(m_LevelIndex); });
    }
}

void ChallengeLevelButton::Initialize(int levelIndex, bool isUnreachableRow) {
    const int completed = DataManager::PlayerData().LastCompletedChallengeLevel;
    SetLevel(levelIndex);
    // Has to come first, since the levels of a later row would otherwise pass for Unplayable. With
    // 5 levels completed, level 5 is Completed, 7 is Unplayable, and 6 is the next one, which is
    // Playable or Locked.
    if (isUnreachableRow) {
        SetStatus(Status::Unreachable);
    } else if (levelIndex <= completed) {
        SetStatus(Status::Completed);
    } else if (levelIndex - 1 > completed) {
        SetStatus(Status::Unplayable);
    } else {
        // The question takes no level number, so its answer is used for the next level alone.
        SetStatus(DataManager::HasUnlockedLatestChallengeLevel() ? Status::Playable : Status::Locked);
    }
}

void ChallengeLevelButton::SetStatus(Status status) {
    // Every panel is set on each call, so exactly one is left active whatever was shown before.
    m_LockedPanel->SetActive(status == Status::Locked);
    m_PlayablePanel->SetActive(status == Status::Playable);
    m_CompletedPanel->SetActive(status == Status::Completed);
    m_UnplayablePanel->SetActive(status == Status::Unplayable);
    m_UnreachablePanel->SetActive(status == Status::Unreachable);
}

void ChallengeLevelButton::SetLevel(int level) {
    m_LevelIndex = level;
    m_PlayableLevelText->SetText(std::to_string(level));
    m_CompletedLevelText->SetText(std::to_string(level));
}

}  // namespace tarnwick::ZUB::UI
