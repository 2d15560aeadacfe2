/*
 * Deals the holes of a challenge level's lock into two rows, counts the keys as they go in and
 * asks for the level after the last one. Initialize sets the holes and the count, and Show then
 * slides the lock in. From there the holes drive it: each spends its own key and announces it
 * through the shared OnPop event, which lowers m_RemainingLocks here. Starting the level is left
 * to whoever listens to OnGoToChallengeIntent.
 */
#include "game/ui/ChallengeHugeLockScene.h"

#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "foundation/core/Debug.h"
#include "game/data/DataManager.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/play/GameController.h"
#include "game/play/ZUBAdManager.h"
#include "game/ui/ChallengeKeyHole.h"
#include "game/ui/PointerUpDownButton.h"
#include "game/ui/UIController.h"
#include "presentation/feedback/SoundEngine.h"
#include "presentation/tween/TweenExtensions.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::TweenHelpers;
using Audio::ZUBSoundEvents;
using Wendle::Sound::SoundEngine;

void ChallengeHugeLockScene::Describe(Fields<ChallengeHugeLockScene>& fields) {
    fields.Add("m_MainGroup", &ChallengeHugeLockScene::m_MainGroup);
    fields.Add("m_HugeLock", &ChallengeHugeLockScene::m_HugeLock);
    fields.Add("m_HugeLockImage", &ChallengeHugeLockScene::m_HugeLockImage);
    fields.Add("m_HugeLockOpened", &ChallengeHugeLockScene::m_HugeLockOpened);
    fields.Add("m_HugeLockClosed", &ChallengeHugeLockScene::m_HugeLockClosed);
    fields.Add("m_Rows", &ChallengeHugeLockScene::m_Rows);
    fields.Add("m_CloseButton", &ChallengeHugeLockScene::m_CloseButton);
    fields.Add("m_RewardButton", &ChallengeHugeLockScene::m_RewardButton);
}

void ChallengeHugeLockScene::OnCreate() {
    m_CloseButton->OnClick.Subscribe(this, &ChallengeHugeLockScene::Hide);
    m_RewardButton->OnPointerClick.Subscribe(this, &ChallengeHugeLockScene::RewardFlow);
    // OnPop does not say which hole it came from, so pops are only counted. Each one starts its
    // own run of the routine.
    ChallengeKeyHole::OnPop.Subscribe(this, [this] { StartRoutine(Co_CountOpenedLock()); });
}

void ChallengeHugeLockScene::Initialize(int levelIndex, int unlockedCount, int totalCount) {
    m_LevelIndex = levelIndex;
    m_HugeLockImage->SetSprite(m_HugeLockClosed);
    // A count above the number of holes could never come down to zero: with 10 locks and 8 holes,
    // 2 would remain after the last key.
    if (totalCount > MAX_LOCKS) {
        Debug::LogError("[HugeLock] Trying to instantiate more than 8 locks. Cannot fit.");
        return;
    }
    // Even slots go to the first row and odd ones to the second, so slot 3 is child 1 of row 1.
    // With 3 of 5 unlocked, slots 0 to 2 are open, 3 and 4 are locked, 5 to 7 are hidden, and 2
    // locks remain.
    for (int slot = 0; slot < MAX_LOCKS; ++slot) {
        m_Rows.at(slot % 2)->Child(slot / 2).GetComponent<ChallengeKeyHole>()->Initialize(slot >= unlockedCount,
                                                                                          slot < totalCount);
    }
    m_RemainingLocks = totalCount - unlockedCount;
}

void ChallengeHugeLockScene::Show() {
    Object().SetActive(true);
    StartRoutine(Co_Show());
}

void ChallengeHugeLockScene::Hide() {
    Object().SetActive(false);
}

Routine ChallengeHugeLockScene::Co_Show() {
    constexpr float SLIDE_DURATION = 0.4f;
    const UIController::ScopedLock lock("ChallengeLockShow");
    TweenAlpha(m_MainGroup, 1.f, 0.3f).From(0.f);
    TweenExtensions::DOMoveInScreen(m_HugeLock, TweenScreenDirection::Down, SLIDE_DURATION).SetEase(Ease::OutBack);
    // The wait keeps the scoped lock alive until the slide has ended. The fade is over 0.1 seconds
    // earlier.
    co_await Seconds(SLIDE_DURATION);
}

Routine ChallengeHugeLockScene::Co_CountOpenedLock() {
    // Only the pop that brings the count to exactly zero goes on.
    if (--m_RemainingLocks != 0) co_return;
    // Closing the lock now would leave the menu showing a paid level as locked, with no hole left to open it by.
    const UIController::ScopedLock lock("ChallengeLockOpen");
    m_HugeLockImage->SetSprite(m_HugeLockOpened);
    TweenPunchScale(m_HugeLock, Vec3(0.2f), 0.3f);
    SoundEngine::PlayEvent(ZUBSoundEvents::LockComplete);
    co_await Seconds(0.2f);
    OnGoToChallengeIntent.Raise(m_LevelIndex);
}

void ChallengeHugeLockScene::RewardFlow() {
    constexpr int KEYS_PER_VIDEO = 3;
    Ads::ZUBAdManager::ShowRewardedAdRoutine([] { Data::DataManager::PlayerData().GainKeys(KEYS_PER_VIDEO); },
                                             GameController::IsChallenge() ? "challenge_hint" : "ingame_skip");
}

}  // namespace tarnwick::ZUB::UI
