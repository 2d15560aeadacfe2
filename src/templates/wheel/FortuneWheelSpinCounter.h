/*
 * Writes the sum of both spin counts into a text, once at the start and again whenever the ticket
 * manager reports a change.
 */
#pragma once

#include "templates/wheel/TicketManager.h"

namespace Kestrune::FortuneWheel {

/// Shows how many spins are left, free and rewarded together.
class FortuneWheelSpinCounter : public Engine::Component {
public:
    static void Describe(Engine::Fields<FortuneWheelSpinCounter>& fields) {
        fields.Add("m_TicketManager", &FortuneWheelSpinCounter::m_TicketManager);
        fields.Add("m_Text", &FortuneWheelSpinCounter::m_Text);
    }

    void UpdateText() {
        // The sum is taken in 64 bits, so two large counts cannot overflow an int.
        m_Text->SetText(std::to_string(std::int64_t{m_TicketManager->FreeSpins()} + m_TicketManager->RewardedSpins()));
    }

private:
    void OnStart() override {
        m_TicketManager->OnSpinNumberUpdated.Subscribe(this, &FortuneWheelSpinCounter::UpdateText);
        // The event only tells of later changes, so the first text is written here.
        UpdateText();
    }

    Engine::Ref<TicketManager> m_TicketManager;
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Kestrune::FortuneWheel
