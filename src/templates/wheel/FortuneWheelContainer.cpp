/*
 * Switches the screen between offering a spin and playing it. ActivateWheel clears the buttons,
 * title and close button away before the wheel accepts drags; the wheel's stop event calls
 * DisableWheel, which brings them back. The ticket counts are only read here, and afresh after
 * each spin, so they must be up to date by then.
 */
#include "templates/wheel/FortuneWheelContainer.h"

namespace Kestrune::FortuneWheel {

void FortuneWheelContainer::Describe(Engine::Fields<FortuneWheelContainer>& fields) {
    fields.Add("m_StartTweener", &FortuneWheelContainer::m_StartTweener);
    fields.Add("m_StopTweener", &FortuneWheelContainer::m_StopTweener);
    fields.Add("m_FreeButton", &FortuneWheelContainer::m_FreeButton);
    fields.Add("m_RewardedButton", &FortuneWheelContainer::m_RewardedButton);
    fields.Add("m_NoSpinButton", &FortuneWheelContainer::m_NoSpinButton);
    fields.Add("m_Title", &FortuneWheelContainer::m_Title);
    fields.Add("m_CloseButton", &FortuneWheelContainer::m_CloseButton);
    fields.Add("m_FortuneWheel", &FortuneWheelContainer::m_FortuneWheel);
    fields.Add("m_TicketManager", &FortuneWheelContainer::m_TicketManager);
}

void FortuneWheelContainer::ActivateWheel() {
    m_StartTweener->Play();
    DisableButtons();
    m_Title->SetActive(false);
    m_CloseButton->SetActive(false);
    m_FortuneWheel->ActivateWheel();
}

void FortuneWheelContainer::ActivateWheelIfRewarded(bool rewarded) {
    // Without a reward nothing changes, and the button stays on offer.
    if (rewarded) ActivateWheel();
}

void FortuneWheelContainer::DisableWheel() {
    m_StopTweener->Play();
    EnableCorrectSpinButton();
    m_Title->SetActive(true);
    m_CloseButton->SetActive(true);
    m_FortuneWheel->DisableWheel();
}

void FortuneWheelContainer::EnableCorrectSpinButton() {
    // Hiding all three first leaves exactly one visible. Free spins come first: with 1 free and 2
    // rewarded the free button shows, with 0 and 2 the rewarded one.
    DisableButtons();
    if (m_TicketManager->FreeSpins() > 0) {
        m_FreeButton->SetActive(true);
    } else if (m_TicketManager->RewardedSpins() > 0) {
        m_RewardedButton->SetActive(true);
    } else {
        m_NoSpinButton->SetActive(true);
    }
}

void FortuneWheelContainer::DisableButtons() {
    for (const auto button : {m_FreeButton, m_RewardedButton, m_NoSpinButton}) button->SetActive(false);
}

void FortuneWheelContainer::OnCreate() {
    m_FortuneWheel->OnWheelStopped.Subscribe(this, &FortuneWheelContainer::DisableWheel);
    EnableCorrectSpinButton();
}

}  // namespace Kestrune::FortuneWheel
