#pragma once

#include "widgets/effects/SpriteBurstSpawner.h"
#include "widgets/ui/CountingText.h"

namespace Kestrune::Widgets::Demo {

/// Adds up the coins that the bursts bring.
class SpriteBurstDemo : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteBurstDemo>& fields);

    /// For buttons: a burst worth that much.
    void Burst(int value);
    void OnVideoCompleted(bool rewarded);

private:
    void OnCreate() override;
    void OnSpriteReachedDestination(double share);

    Engine::Ref<SpriteBurstSpawner> m_Spawner;
    Engine::Ref<CountingText> m_Money;
    int m_MaxSprites = 24;  ///< Of one burst.
    int m_VideoReward = 0;

    double m_MoneyCount = 0.0;
};

}  // namespace Kestrune::Widgets::Demo
