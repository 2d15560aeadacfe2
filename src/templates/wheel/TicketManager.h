#pragma once

#include "templates/wheel/FortuneWheel.h"

namespace Kestrune::FortuneWheel {

/// Counts the spins that are left, and takes one whenever the wheel is activated. Saving them is the game's business.
class TicketManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<TicketManager>& fields);

    Engine::Event<> OnSpinNumberUpdated;

    int FreeSpins() const { return m_FreeSpins; }
    int RewardedSpins() const { return m_RewardedSpins; }
    /// A negative count is taken as 0.
    void SetFreeSpinsCount(int count) { Set(m_FreeSpins, count); }
    void SetRewardedSpinsCount(int count) { Set(m_RewardedSpins, count); }
    /// A free one while there is any, and then a rewarded one.
    void UseTicket();

private:
    void OnCreate() override;
    void Set(int& spins, int count);

    Engine::Ref<FortuneWheel> m_Wheel;
    int m_FreeSpins = 4;
    int m_RewardedSpins = 4;
};

}  // namespace Kestrune::FortuneWheel
