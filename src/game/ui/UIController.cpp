/*
 * Swaps the screens of the game and decides when they take touches. The menus open and close on
 * intents which the canvases raise as static events, while levels and results come in through the
 * public methods. Swaps that need cover run as an action inside WhiteFadeInWithAction, while the
 * overlay is opaque. The lock names and the main canvas group are static, so that locks can be
 * taken and given back without an instance.
 */
#include "game/ui/UIController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/ui/ChallengeCanvas.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/LoseCanvas.h"
#include "game/ui/SettingsCanvas.h"
#include "game/ui/SkinCanvas.h"
#include "game/ui/WinCanvas.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void UIController::Describe(Fields<UIController>& fields) {
    fields.Add("m_GameCanvas", &UIController::m_GameCanvas);
    fields.Add("m_WinCanvas", &UIController::m_WinCanvas);
    fields.Add("m_LoseCanvas", &UIController::m_LoseCanvas);
    fields.Add("m_SettingsCanvas", &UIController::m_SettingsCanvas);
    fields.Add("m_SkinCanvas", &UIController::m_SkinCanvas);
    fields.Add("m_ChallengeCanvas", &UIController::m_ChallengeCanvas);
    fields.Add("m_WhiteOverlay", &UIController::m_WhiteOverlay);
}

void UIController::OnCreate() {
    s_MainGroup = GetComponent<CanvasGroup>();
    GameCanvas::OnSettingsMenuIntent.Subscribe(this, &UIController::OpenSettingsMenu);
    SettingsCanvas::OnCloseIntent.Subscribe(this, &UIController::CloseSettingsMenu);
    GameCanvas::OnSkinsMenuAccessIntent.Subscribe(this, &UIController::OpenSkinsMenu);
    SkinCanvas::OnCloseIntent.Subscribe(this, &UIController::CloseSkinsMenu);
    GameCanvas::OnChallengeMenuAccessIntent.Subscribe(this, &UIController::OpenChallengeMenuTranslation);
    ChallengeCanvas::OnCloseIntent.Subscribe(this, &UIController::CloseChallengeMenuTranslation);
}

void UIController::AddLock(const std::string& lockName) {
    s_Locks.insert(lockName);
    if (s_MainGroup) s_MainGroup->SetBlocksRaycasts(false);
}

void UIController::RemoveLock(const std::string& lockName) {
    s_Locks.erase(lockName);
    // Touches return only with the last name: while "WinSequence" and "BlackFadeIn" are both held,
    // removing either one leaves them blocked.
    if (s_MainGroup) s_MainGroup->SetBlocksRaycasts(s_Locks.empty());
}

void UIController::Initialize() {
    m_SkinCanvas->Initialize();
    m_GameCanvas->Show();
    m_WinCanvas->Hide();
    m_LoseCanvas->Hide();
    m_SettingsCanvas->Hide();
    m_SkinCanvas->Hide();
    m_ChallengeCanvas->Hide();
}

void UIController::SetupLevel(int levelIndex, bool withSkipButton, bool isChallenge, bool hasChallengeHints,
                              bool minimalMode) {
    m_GameCanvas->SetupLevel(levelIndex, withSkipButton, isChallenge, hasChallengeHints, minimalMode);
}

void UIController::Win(int levelIndex, bool isChallenge) {
    m_WinCanvas->Show(levelIndex, isChallenge);
}

void UIController::LoseNormal(bool minimalMode) {
    m_LoseCanvas->Show(false, minimalMode);
}

void UIController::LoseChallenge(bool alreadyHasHint) {
    m_LoseCanvas->Show(true, alreadyHasHint);
}

void UIController::EndToGame() {
    // Both result screens are hidden, so the caller need not tell how the level ended.
    m_WinCanvas->Hide();
    m_LoseCanvas->Hide();
    m_GameCanvas->Show();
}

Routine UIController::ChallengeMenuToLevel(std::function<void()> inBetweenFadesAction) {
    // The action is moved into the closure because the routine goes on after this call. It runs
    // before GameCanvas::Show, so a level set up there is ready when the screen appears.
    return WhiteFadeInWithAction([this, inBetweenFadesAction = std::move(inBetweenFadesAction)] {
        m_ChallengeCanvas->Hide();
        if (inBetweenFadesAction) inBetweenFadesAction();
        m_GameCanvas->Show();
    });
}

Routine UIController::ChallengeLevelToHome() {
    return WhiteFadeInWithAction([this] {
        m_GameCanvas->Hide();
        m_ChallengeCanvas->Show();
    });
}

Routine UIController::EndGameToChallengeMenu() {
    // Win leaves the game screen shown, so both screens have to be hidden here.
    return WhiteFadeInWithAction([this] {
        m_GameCanvas->Hide();
        m_WinCanvas->Hide();
        m_ChallengeCanvas->Show();
    });
}

// The action is taken by value, so the coroutine frame keeps it alive across the first wait. An
// empty one gives a plain fade.
Routine UIController::WhiteFadeInWithAction(std::function<void()> inBetweenFadesAction) {
    // Lives in the coroutine frame, so touches stay blocked over both waits, 0.5 s in and 0.5 s
    // out.
    const ScopedLock lock("BlackFadeIn");
    m_WhiteOverlay->SetEnabled(true);
    TweenAlpha(m_WhiteOverlay, 1.f, WHITE_FADE_DURATION);
    // The tween is not awaited, so this wait has to match its length; a shorter one would let the
    // swap show through.
    co_await Seconds(WHITE_FADE_DURATION);

    if (inBetweenFadesAction) inBetweenFadesAction();
    TweenAlpha(m_WhiteOverlay, 0.f, WHITE_FADE_DURATION);
    co_await Seconds(WHITE_FADE_DURATION);
    m_WhiteOverlay->SetEnabled(false);
}

void UIController::OpenSettingsMenu() {
    // The game screen is hidden by the callback and not here, so SequenceShow decides the moment.
    m_SettingsCanvas->SequenceShow([this] { m_GameCanvas->Hide(); });
}

void UIController::CloseSettingsMenu() {
    m_SettingsCanvas->SequenceHide();
    m_GameCanvas->Show();
}

void UIController::OpenSkinsMenu() {
    // The game screen is left shown, so CloseSkinsMenu has no screen to bring back.
    m_SkinCanvas->Show();
}

void UIController::CloseSkinsMenu() {
    m_SkinCanvas->Hide();
}

void UIController::OpenChallengeMenuTranslation() {
    m_ChallengeCanvas->ShowTranslation([this] { m_GameCanvas->Hide(); });
}

void UIController::CloseChallengeMenuTranslation() {
    m_ChallengeCanvas->HideTranslation();
    m_GameCanvas->Show();
}

}  // namespace tarnwick::ZUB::UI
