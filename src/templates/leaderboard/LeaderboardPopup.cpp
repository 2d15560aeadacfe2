/*
 * Plays the popup's showing as a routine: the container appears, the tweens run, and then either
 * the climb starts or the next button comes at once. After a climb the button waits for the
 * controller's `OnTransitionFinished`. `Hide` undoes all of this and raises `OnHide`.
 */
#include "templates/leaderboard/LeaderboardPopup.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "presentation/tween/Tweener.h"
#include "templates/leaderboard/LeaderboardManager.h"
#include "templates/leaderboard/LeaderboardSoundController.h"

namespace Kestrune::Leaderboard {

using namespace Engine;

void LeaderboardPopup::Describe(Fields<LeaderboardPopup>& fields) {
    fields.Add("m_Container", &LeaderboardPopup::m_Container);
    fields.Add("m_Leaderboard", &LeaderboardPopup::m_Leaderboard);
    fields.Add("m_NextButton", &LeaderboardPopup::m_NextButton);
    fields.Add("m_Background", &LeaderboardPopup::m_Background);
    fields.Add("m_Tweeners", &LeaderboardPopup::m_Tweeners);
    fields.Add("m_NextButtonTweener", &LeaderboardPopup::m_NextButtonTweener);
    fields.Add("m_Delay", &LeaderboardPopup::m_Delay);
    fields.Add("m_DelayClimb", &LeaderboardPopup::m_DelayClimb);
}

void LeaderboardPopup::OnCreate() {
    LeaderboardController::OnTransitionFinished.Subscribe(this, &LeaderboardPopup::ShowNextButton);
}

void LeaderboardPopup::Show(bool instant, bool withTransition) {
    // A showing that still waits would otherwise run on beside the new one, and could launch a
    // second climb.
    StopAllRoutines();
    StartRoutine(Co_Show(instant, withTransition));
}

Routine LeaderboardPopup::Co_Show(bool instant, bool withTransition) {
    m_Container->Object().SetActive(true);
    if (!instant) co_await Seconds(m_Delay);
    for (const auto& tweener : m_Tweeners) tweener->Play();

    if (withTransition) {
        co_await Seconds(m_DelayClimb);
        LeaderboardManager::Instance()->LaunchClimb();
    } else {
        ShowNextButton();
    }
}

void LeaderboardPopup::ShowNextButton() {
    // The event is static and also arrives when a climb ends after the popup was hidden, hence the
    // check.
    if (m_NextButtonTweener->Object().ActiveInHierarchy()) m_NextButtonTweener->Play();
}

void LeaderboardPopup::Hide() {
    StopAllRoutines();
    // The tweens stop before the values are set, since one still running could overwrite the zeros
    // below.
    for (const auto& tweener : m_Tweeners) tweener->Stop();
    m_NextButtonTweener->Stop();

    m_Leaderboard->SetLocalScale(0.f);
    m_NextButton->SetLocalScale(0.f);
    m_Background->SetAlpha(0.f);
    m_Container->Object().SetActive(false);
    OnHide.Raise();
}

void LeaderboardPopup::Next() {
    LeaderboardSoundController::Click();
    Hide();
}

}  // namespace Kestrune::Leaderboard
