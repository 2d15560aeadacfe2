/*
 * Takes a spin on each activation of the wheel and passes both counts through Set, which clamps
 * them and tells the listeners.
 */
#include "templates/wheel/TicketManager.h"

#include <algorithm>

namespace Kestrune::FortuneWheel {

void TicketManager::Describe(Engine::Fields<TicketManager>& fields) {
    fields.Add("m_Wheel", &TicketManager::m_Wheel);
    fields.Add("m_FreeSpins", &TicketManager::m_FreeSpins);
    fields.Add("m_RewardedSpins", &TicketManager::m_RewardedSpins);
}

void TicketManager::UseTicket() {
    // With both counts at 0 nothing changes and no event is raised; the activation itself is not
    // held back.
    if (m_FreeSpins > 0) {
        SetFreeSpinsCount(m_FreeSpins - 1);
    } else if (m_RewardedSpins > 0) {
        SetRewardedSpinsCount(m_RewardedSpins - 1);
    }
}

void TicketManager::OnCreate() {
    m_Wheel->OnWheelActivated.Subscribe(this, &TicketManager::UseTicket);
}

void TicketManager::Set(int& spins, int count) {
    spins = std::max(count, 0);
    // Raised after the count is stored, so listeners read the new value, and also when it is
    // unchanged.
    OnSpinNumberUpdated.Raise();
}

}  // namespace Kestrune::FortuneWheel
