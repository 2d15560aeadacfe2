#pragma once

#include <optional>

#include "debug/demos/shop/DEMO_ShopBaseCanvas.h"
#include "engine/tween/Ease.h"
#include "widgets/effects/SpriteBurstSpawner.h"
#include "widgets/ui/CountingText.h"

namespace Kestrune::Shop::Demo {

/// The coin counter. Earned coins fly to it, and count as they arrive.
class DEMO_ShopCanvasCoins final : public DEMO_ShopBaseCanvas {
public:
    static void Describe(Engine::Fields<DEMO_ShopCanvasCoins>& fields);

    /// Without a position, they start at the spawner.
    void SpawnBurstCoin(int amount, std::optional<Engine::Vec3> position);
    void DecreaseCoins(int amount) { CountBy(-static_cast<double>(amount)); }
    /// One flying coin, worth that much, has arrived.
    void BumpElement(double coinValue);

private:
    void OnCreate() override;
    void OnStart() override;
    void CountBy(double change);

    Engine::Ref<Widgets::SpriteBurstSpawner> m_SpriteBurstSpawner;
    Engine::Ref<Widgets::CountingText> m_CoinText;
    Engine::Ref<Engine::Transform> m_CoinIconToBump;
    float m_BumpScaleFactor = 1.3f;
    float m_BumpScaleAnimationDuration = 0.05f;  ///< Seconds, each way.
    int m_AmountToSpawn = 10;
    Engine::Ease m_BumpCoinEase = Engine::Ease::InOutBack;

    double m_DisplayedValue = 0.0;
};

}  // namespace Kestrune::Shop::Demo
