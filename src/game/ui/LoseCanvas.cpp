/*
 * Runs the screen of a lost level. The two-argument Show makes the canvas visible and starts a
 * routine that brings the parts in by turns: the title first, then the retry button together with
 * the skip button where it is allowed. The clicks leave through static events, so the subscribers
 * decide what follows.
 */
#include "game/ui/LoseCanvas.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/play/ZUBAdManager.h"
#include "game/ui/PointerUpDownButton.h"
#include "game/ui/UIController.h"
#include "presentation/feedback/SoundEngine.h"
#include "presentation/localization/LocalizationTools.h"
#include "presentation/tween/TweenExtensions.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::Localization;
using namespace Kestrune::TweenHelpers;
using Audio::ZUBSoundEvents;
using Wendle::Sound::SoundEngine;

void LoseCanvas::Describe(Fields<LoseCanvas>& fields) {
    fields.Add("m_LevelLost", &LoseCanvas::m_LevelLost);
    fields.Add("m_RetryButton", &LoseCanvas::m_RetryButton);
    fields.Add("m_SkipButton", &LoseCanvas::m_SkipButton);
    fields.Add("m_SkipButtonText", &LoseCanvas::m_SkipButtonText);
}

void LoseCanvas::OnCreate() {
    m_CanvasGroup = GetComponent<CanvasGroup>();
    m_RetryButton->OnPointerClick.Subscribe(this, [] { OnRetryIntent.Raise(); });
    m_SkipButton->OnPointerClick.Subscribe(this, &LoseCanvas::SkipFlow);
}

void LoseCanvas::Show(bool isChallenge, bool disallowSkipOrHelp) {
    Show();
    StartRoutine(Co_ShowSequence(isChallenge, disallowSkipOrHelp));
}

Routine LoseCanvas::Co_ShowSequence(bool isChallenge, bool disallowSkipOrHelp) {
    // One step is both the pause between the two stages and the length of the button tweens, so
    // the last wait lasts as long as they do.
    constexpr float STEP = 0.4f;
    // The lock lives in the routine's frame, so it is held across both waits, about 0.8 seconds in
    // all, and goes when the routine ends.
    const UIController::ScopedLock lock("LoseSequence");
    // The canvas is already visible here, so both buttons are put out of sight first; otherwise
    // they would show beside the title during the first wait.
    m_SkipButton->Object().SetActive(false);
    m_RetryButton->GetTransform().SetLocalScale(0.f);
    SoundEngine::PlayEvent(ZUBSoundEvents::Lose);
    TweenAlpha(m_CanvasGroup, 1.f, 0.2f).From(0.f).SetEase(Ease::Linear);
    TweenScale(m_LevelLost, 1.f, 0.3f).From(Vec3()).SetEase(Ease::OutBack);
    co_await Seconds(STEP);

    TweenScale(m_RetryButton->GetTransform(), 1.f, STEP).SetEase(Ease::OutBack);
    LocalizationTools::Localize(m_SkipButtonText, isChallenge ? "UI/Challenge/Help" : "UI/Game/Skip");
    if (!disallowSkipOrHelp) {
        TweenExtensions::DOMoveInScreen(m_SkipButton->GetRectTransform(), TweenScreenDirection::Right, STEP)
            .SetEase(Ease::OutBack);
    }
    co_await Seconds(STEP);
}

void LoseCanvas::SkipFlow() {
    // The click itself raises nothing: the event waits in the callback that goes to the ad
    // manager.
    Ads::ZUBAdManager::ShowRewardedAdRoutine([] { OnSuccessfulReward.Raise(); }, "skip_lose");
}

}  // namespace tarnwick::ZUB::UI
