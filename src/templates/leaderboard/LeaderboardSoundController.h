#pragma once

#include "foundation/core/SingletonBehaviour.h"

namespace Kestrune::Leaderboard {

/// The board's sounds, as numbers of the audio manager's main enum. 0 plays nothing.
class LeaderboardSoundController final : public Core::Singletons::SingletonBehaviour<LeaderboardSoundController> {
public:
    static void Describe(Engine::Fields<LeaderboardSoundController>& fields);

    /// Each plays its sound with the haptic that goes with it. Either is left out when the scene lacks its manager.
    static void Click();
    static void Tick();
    static void Validate();

    void PlaySound(int soundEvent) const;
    void PlayClickSound() const { PlaySound(m_ClickSoundEvent); }
    void PlayTickSound() const { PlaySound(m_TickSoundEvent); }
    void PlayValidationSound() const { PlaySound(m_ValidationSoundEvent); }

private:
    int m_ClickSoundEvent = 0;
    int m_TickSoundEvent = 0;
    int m_ValidationSoundEvent = 0;
};

}  // namespace Kestrune::Leaderboard
