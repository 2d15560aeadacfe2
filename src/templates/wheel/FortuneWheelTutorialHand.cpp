/*
 * Shows a hand after a delay and hides it as soon as the wheel is moved or runs freely. Nothing
 * here starts the first wait, so ShowTutorial has to be called from outside; after that, a release
 * without a spin starts it again.
 */
#include "templates/wheel/FortuneWheelTutorialHand.h"

namespace Kestrune::FortuneWheel {

namespace {

constexpr Engine::Vec3 START_POSITION{400.f, 0.f, 0.f};

}  // namespace

void FortuneWheelTutorialHand::Describe(Engine::Fields<FortuneWheelTutorialHand>& fields) {
    fields.Add("m_TutorialHand", &FortuneWheelTutorialHand::m_TutorialHand);
    fields.Add("m_HandTweener", &FortuneWheelTutorialHand::m_HandTweener);
    fields.Add("m_Wheel", &FortuneWheelTutorialHand::m_Wheel);
    fields.Add("m_TimeBeforeTutorialAppearance", &FortuneWheelTutorialHand::m_TimeBeforeTutorialAppearance);
}

void FortuneWheelTutorialHand::ShowTutorial() {
    // Stops a wait that is still running, so repeated calls start the delay afresh and leave one
    // routine at most.
    HideTutorial();
    m_TutorialRoutine = StartRoutine(Co_ShowTutorial());
}

void FortuneWheelTutorialHand::HideTutorial() {
    m_TutorialRoutine.Stop();
    m_TutorialHand->SetEnabled(false);
}

void FortuneWheelTutorialHand::OnCreate() {
    m_Wheel->OnWheelMovedByPlayer.Subscribe(this, &FortuneWheelTutorialHand::HideTutorial);
    m_Wheel->OnWheelFreeWheeling.Subscribe(this, &FortuneWheelTutorialHand::HideTutorial);
    m_Wheel->OnWheelReleasedByPlayer.Subscribe(this, [this] {
        // A release that set the wheel spinning counts as a fling, so the hand stays away.
        if (!m_Wheel->IsFreeWheeling()) ShowTutorial();
    });
}

Engine::Routine FortuneWheelTutorialHand::Co_ShowTutorial() {
    co_await Engine::Seconds(m_TimeBeforeTutorialAppearance);
    m_TutorialHand->SetEnabled(true);
    m_HandTweener->Play();
    m_HandTweener->GetTransform().SetLocalPosition(START_POSITION);
}

}  // namespace Kestrune::FortuneWheel
