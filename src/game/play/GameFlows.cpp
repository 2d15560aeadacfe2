/*
 * Connects the screens' intents to the routines that lead from one level to the next. Each flow
 * changes the saved progress or the retry count first, then reloads through the controller, and
 * some end with a request for an interstitial. The ad limits are set after the reload and before
 * that request, because they depend on the mode of the level now loaded.
 */
#include "game/data/DataManager.h"
#include "game/play/GameController.h"
#include "game/play/ZUBAdManager.h"
#include "game/ui/ChallengeCanvas.h"
#include "game/ui/ChallengeHugeLockScene.h"
#include "game/ui/ChallengeLevelButton.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/LoseCanvas.h"
#include "game/ui/UIController.h"
#include "game/ui/WinCanvas.h"
#include "mobile/ads/AdManager.h"

namespace tarnwick::ZUB {

using Data::DataManager;
using Engine::Routine;

void GameController::SubscribeToIntents() {
    // Matches an event to a flow with the same arguments, so a mismatch does not compile. The
    // arguments go by value, because the routine may still need them after the event has returned.
    const auto answer = [this]<class... Args>(Engine::Event<Args...>& intent,
                                              Routine (GameController::*flow)(Args...)) {
        intent.Subscribe(this, [this, flow](Args... args) { StartRoutine((this->*flow)(args...)); });
    };
    answer(UI::WinCanvas::OnNextIntent, &GameController::NextLevelOrChallengeMenu);
    answer(UI::WinCanvas::OnChallengeIntent, &GameController::EndGameToChallengeMenu);
    answer(UI::LoseCanvas::OnRetryIntent, &GameController::RetryLevelFlow);
    answer(UI::LoseCanvas::OnSuccessfulReward, &GameController::EndGameSkipHelpFlow);
    answer(UI::GameCanvas::OnRetryIntent, &GameController::InGameRetryLevelFlow);
    answer(UI::GameCanvas::OnSuccessfulReward, &GameController::InGameSkipHelpFlow);
    answer(UI::GameCanvas::OnChallengeHomeIntent, &GameController::InGameChallengeBackToChallengeMenu);
    answer(UI::ChallengeLevelButton::OnGoToChallengeIntent, &GameController::ChallengeMenuToChallengeLevel);
    answer(UI::ChallengeHugeLockScene::OnGoToChallengeIntent, &GameController::ChallengeMenuToChallengeLevel);
    // Subscribed directly, since this answer is a plain call with nothing to wait for.
    UI::ChallengeCanvas::OnCloseIntent.Subscribe(this, &GameController::LoadLastPlayerNormalLevel);
}

Routine GameController::NextLevelOrChallengeMenu() {
    return m_IsChallenge ? EndGameToChallengeMenu() : NextLevelFlow();
}

Routine GameController::NextLevelFlow() {
    // Kept before moving on changes the number: after level 7 the ad request still gets 7, though
    // level 8 is loaded by then.
    const int levelLeft = m_LevelIndex;
    m_UIController->EndToGame();
    MoveOn();
    SetInterstitialDelays();
    co_await Ads::ZUBAdManager::ShowInter(levelLeft);
}

Routine GameController::RetryLevelFlow() {
    m_UIController->EndToGame();
    co_await Co_Retry(true);
}

Routine GameController::InGameRetryLevelFlow() {
    return Co_Retry(false);
}

// Both skips come as soon as the video has earned them, while it may still be up: the player has the reward at once,
// and sees the screens change, and any interstitial, once the video has closed.

Routine GameController::InGameSkipHelpFlow() {
    if (m_IsChallenge) {
        // Saved before the reset, because the load reads the saved hints to decide whether to show
        // them.
        DataManager::PlayerData().AddChallengeHint(m_LevelIndex);
        co_await Ads::ZUBAdManager::WaitForVideoToClose();
        // Goes straight to the reset, so this neither counts as a retry nor asks for an
        // interstitial.
        ResetLevel(false);
    } else {
        DataManager::PlayerData().NextLevel();
        co_await Ads::ZUBAdManager::WaitForVideoToClose();
        MoveOn();
    }
    co_await Engine::NextFrame();
}

Routine GameController::EndGameSkipHelpFlow() {
    if (m_IsChallenge) {
        DataManager::PlayerData().AddChallengeHint(m_LevelIndex);
        co_await Ads::ZUBAdManager::WaitForVideoToClose();
        // Unlike the skip during play, this goes through the retry flow, which closes the end
        // screen, counts the retry and asks for an interstitial.
        co_await RetryLevelFlow();
    } else {
        DataManager::PlayerData().NextLevel();
        co_await Ads::ZUBAdManager::WaitForVideoToClose();
        co_await NextLevelFlow();
    }
}

Routine GameController::InGameChallengeBackToChallengeMenu() {
    // Stops the verdicts, or a level that the player is leaving could still be won or lost during
    // the change of screens.
    m_LevelInProgress = false;
    co_await m_UIController->ChallengeLevelToHome();
}

Routine GameController::ChallengeMenuToChallengeLevel(int levelIndex) {
    // The load is handed over as an action, so the screens choose the moment in their transition
    // at which it runs.
    return m_UIController->ChallengeMenuToLevel([this, levelIndex] { LoadLevel(levelIndex, true); });
}

Routine GameController::EndGameToChallengeMenu() {
    return m_UIController->EndGameToChallengeMenu();
}

Routine GameController::Co_Retry(bool forceHints) {
    // Counted before the reset, which compares this number to decide on the hints.
    ++m_RetriesInARow;
    ResetLevel(forceHints);
    SetInterstitialDelays();
    co_await Ads::ZUBAdManager::ShowInter(m_LevelIndex);
}

void GameController::MoveOn() {
    // Loading clears these only when the number or the mode changes. Here they go even if the
    // saved level is the one already loaded.
    m_RetriesInARow = 0;
    m_ShowHints = false;
    LoadLastPlayerLevel();
}

void GameController::SetInterstitialDelays() const {
    using Kestrune::MobileToolkit::Ads::AdManager;
    AdManager::SetMaxTimeBetweenFullScreenAds(m_IsChallenge ? TIME_BETWEEN_ADS_CHALLENGE : TIME_BETWEEN_ADS_BASE);
    AdManager::SetMaxTriesBetweenInterstitials(m_IsChallenge ? TRIES_BETWEEN_ADS_CHALLENGE : TRIES_BETWEEN_ADS_BASE);
}

}  // namespace tarnwick::ZUB
