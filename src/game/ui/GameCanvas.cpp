/*
 * Lays out the play screen for each kind of level and moves its buttons as play begins. SetupLevel
 * puts the three sliding buttons away, then brings back those the level needs, the skip button a
 * little later than the others. The first action of the player sends the skins and challenge
 * buttons off the screen and the skip button to its place for play. These moves leave the buttons
 * away from home, so the places recorded in OnCreate are what each new set-up starts from.
 */
#include "game/ui/GameCanvas.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/play/InGamePiece.h"
#include "game/play/ZUBAdManager.h"
#include "game/ui/PointerUpDownButton.h"
#include "game/ui/UIController.h"
#include "presentation/localization/LocalizationTools.h"
#include "presentation/tween/TweenExtensions.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::Localization;
using namespace Kestrune::TweenHelpers;

namespace {

constexpr float SLIDE_DURATION = 0.25f;
constexpr float SKIP_BUTTON_DELAY = 0.2f;

// The tweens are killed first, as a slide begun for an earlier level could go on moving the button
// after it is hidden.
void PutAway(Component& button) {
    KillTweens(button.GetTransform());
    button.Object().SetActive(false);
}

void BringIn(Component& button, Vec2 place, TweenScreenDirection from) {
    KillTweens(button.GetTransform());
    button.Object().SetActive(true);
    // Set before the slide, which ends where the button stands when it is called. An earlier slide
    // may have left it off the screen.
    button.GetRectTransform().SetAnchoredPosition(place);
    TweenExtensions::DOMoveInScreen(button.GetRectTransform(), from, SLIDE_DURATION);
}

}  // namespace

void GameCanvas::Describe(Fields<GameCanvas>& fields) {
    fields.Add("m_LevelText", &GameCanvas::m_LevelText);
    fields.Add("m_RetryButton", &GameCanvas::m_RetryButton);
    fields.Add("m_SettingsButton", &GameCanvas::m_SettingsButton);
    fields.Add("m_HomeButton", &GameCanvas::m_HomeButton);
    fields.Add("m_SkinsButton", &GameCanvas::m_SkinsButton);
    fields.Add("m_SkinsButtonImage", &GameCanvas::m_SkinsButtonImage);
    fields.Add("m_ChallengeButton", &GameCanvas::m_ChallengeButton);
    fields.Add("m_ChallengeButtonImage", &GameCanvas::m_ChallengeButtonImage);
    fields.Add("m_SkipButton", &GameCanvas::m_SkipButton);
    fields.Add("m_SkipButtonText", &GameCanvas::m_SkipButtonText);
    fields.Add("m_ChallengeButtonIGTransform", &GameCanvas::m_ChallengeButtonIGTransform);
    fields.Add("m_KeysWidget", &GameCanvas::m_KeysWidget);
}

void GameCanvas::OnCreate() {
    Data::PlayerData::OnSkinEquipped.Subscribe(this, &GameCanvas::RefreshAspect);
    InGamePiece::OnFirstPlayerAction.Subscribe(this, &GameCanvas::HideSideButtons);
    m_RetryButton->OnClick.Subscribe(this, [] { OnRetryIntent.Raise(); });
    m_SettingsButton->OnClick.Subscribe(this, [] { OnSettingsMenuIntent.Raise(); });
    m_SkinsButton->OnClick.Subscribe(this, [] { OnSkinsMenuAccessIntent.Raise(); });
    m_HomeButton->OnClick.Subscribe(this, [] { OnChallengeHomeIntent.Raise(); });
    m_ChallengeButton->OnClick.Subscribe(this, [] { OnChallengeMenuAccessIntent.Raise(); });
    m_SkipButton->OnPointerClick.Subscribe(this, &GameCanvas::SkipFlow);

    // Taken before any slide has moved the buttons, as the layout's own places cannot be read back
    // later.
    m_ShopButtonAnchoredPosition = m_SkinsButton->GetRectTransform().AnchoredPosition();
    m_ChallengeButtonAnchoredPosition = m_ChallengeButton->GetRectTransform().AnchoredPosition();
    m_SkipButtonAnchoredPosition = m_SkipButton->GetRectTransform().AnchoredPosition();
}

void GameCanvas::SetupLevel(int levelIndex, bool withSkipButton, bool isChallenge, bool hasChallengeHints,
                            bool minimalMode) {
    m_HasChallengeHints = hasChallengeHints;
    // The set-up of an earlier level may still be about to bring its skip button in.
    StopAllRoutines();
    StartRoutine(Co_SetupLevel(levelIndex, withSkipButton, isChallenge, minimalMode));
}

Routine GameCanvas::Co_SetupLevel(int levelIndex, bool withSkipButton, bool isChallenge, bool minimalMode) {
    // Held until the routine ends, which includes the delay before the skip button when there is
    // one.
    const UIController::ScopedLock lock("GameCanvasSetup");
    // Kept for HideSideButtons, which must not slide out buttons that were never brought in.
    m_SideButtonsOff = minimalMode || isChallenge;
    LocalizationTools::Localize(m_LevelText, isChallenge ? "UI/Challenge/InGameHeader" : "Generic/LevelX",
                                LocalizationEngine::Case::Keep, {"X", std::to_string(levelIndex)});
    m_KeysWidget->SetEnabled(false);
    m_RetryButton->Object().SetActive(!minimalMode);
    // Home and settings exclude each other: a challenge offers the way home, a normal level the
    // settings.
    m_HomeButton->Object().SetActive(!minimalMode && isChallenge);
    m_SettingsButton->Object().SetActive(!minimalMode && !isChallenge);

    PutAway(*m_SkipButton);
    PutAway(*m_SkinsButton);
    PutAway(*m_ChallengeButton);
    if (!m_SideButtonsOff) {
        BringIn(*m_SkinsButton, m_ShopButtonAnchoredPosition, TweenScreenDirection::Left);
        BringIn(*m_ChallengeButton, m_ChallengeButtonAnchoredPosition, TweenScreenDirection::Right);
    }
    // The condition splits by the kind of level. A challenge gets the button unless it already has
    // its hints, and withSkipButton plays no part there. A normal level needs withSkipButton and
    // must not be in minimal mode.
    if (isChallenge ? m_HasChallengeHints : !withSkipButton || minimalMode) co_return;

    co_await Seconds(SKIP_BUTTON_DELAY);
    LocalizationTools::Localize(m_SkipButtonText, isChallenge ? "UI/Challenge/Help" : "UI/Game/Skip");
    BringIn(*m_SkipButton,
            isChallenge ? m_ChallengeButtonIGTransform->AnchoredPosition() : m_SkipButtonAnchoredPosition,
            TweenScreenDirection::Right);
}

void GameCanvas::HideSideButtons() {
    if (!m_SideButtonsOff) {
        TweenExtensions::DOMoveOutOfScreen(m_SkinsButton->GetRectTransform(), TweenScreenDirection::Left,
                                           SLIDE_DURATION);
        TweenExtensions::DOMoveOutOfScreen(m_ChallengeButton->GetRectTransform(), TweenScreenDirection::Right,
                                           SLIDE_DURATION);
    }
    if (m_HasChallengeHints) return;
    // The button may still be sliding in, and that tween would pull against the new move.
    KillTweens(m_SkipButton->GetTransform());
    // This tween works with world positions, while the set-up places the button by anchored ones.
    TweenMove(m_SkipButton->GetTransform(), m_ChallengeButtonIGTransform->Position(), SLIDE_DURATION);
}

// Runs once at the start and again whenever a skin is equipped, so the colours follow the equipped
// palette.
void GameCanvas::RefreshAspect() {
    const auto& palette = *Data::DataManager::EquippedArtPalette();
    m_LevelText->SetColor(palette.HUDColor);
    m_RetryButton->TargetGraphic()->SetColor(palette.HUDColor);
    m_SettingsButton->TargetGraphic()->SetColor(palette.HUDColor);
    m_SkinsButtonImage->SetColor(palette.ShopButtonColor);
    m_ChallengeButtonImage->SetColor(palette.ShopButtonColor);
}

void GameCanvas::SkipFlow() {
    // The canvas grants nothing itself. The callback only raises OnSuccessfulReward, and its
    // listeners decide what follows.
    Ads::ZUBAdManager::ShowRewardedAdRoutine([] { OnSuccessfulReward.Raise(); }, "skip_ingame");
}

}  // namespace tarnwick::ZUB::UI
