/*
 * Keeps the coin counter in step with the data manager's events. Earned coins leave as a burst,
 * and the count rises only as each one arrives and runs BumpElement, while spent coins come off at
 * once through DecreaseCoins. Both ways meet in CountBy, which works on a running value of its own
 * and doesn't ask the manager again, so the counter lags behind the balance while coins are in
 * flight.
 */
#include "debug/demos/shop/DEMO_ShopCanvasCoins.h"

#include "engine/tween/TransformTweens.h"
#include "templates/core/BaseDataManager.h"

namespace Kestrune::Shop::Demo {

using namespace Engine;
using Templates::Core::BaseDataManager;

namespace {

constexpr float COUNT_DURATION = 0.2f;

}  // namespace

void DEMO_ShopCanvasCoins::Describe(Fields<DEMO_ShopCanvasCoins>& fields) {
    fields.Inherit<BaseCanvas>();
    fields.Add("m_SpriteBurstSpawner", &DEMO_ShopCanvasCoins::m_SpriteBurstSpawner);
    fields.Add("m_CoinText", &DEMO_ShopCanvasCoins::m_CoinText);
    fields.Add("m_CoinIconToBump", &DEMO_ShopCanvasCoins::m_CoinIconToBump);
    fields.Add("m_BumpScaleFactor", &DEMO_ShopCanvasCoins::m_BumpScaleFactor);
    fields.Add("m_BumpScaleAnimationDuration", &DEMO_ShopCanvasCoins::m_BumpScaleAnimationDuration);
    fields.Add("m_AmountToSpawn", &DEMO_ShopCanvasCoins::m_AmountToSpawn);
    fields.Add("m_BumpCoinEase", &DEMO_ShopCanvasCoins::m_BumpCoinEase);
}

void DEMO_ShopCanvasCoins::SpawnBurstCoin(int amount, std::optional<Vec3> position) {
    // The number of sprites comes from the field, 10 by default, however many coins were earned.
    m_SpriteBurstSpawner->Spawn(m_AmountToSpawn, amount, position);
}

void DEMO_ShopCanvasCoins::BumpElement(double coinValue) {
    // A coin can arrive while the last bump is still running. Without the stop and the reset to 1,
    // old and new tweens would pull at the same scale.
    KillTweens(m_CoinIconToBump);
    m_CoinIconToBump->SetLocalScale(1.f);
    TweenScale(m_CoinIconToBump, m_BumpScaleFactor, m_BumpScaleAnimationDuration).SetEase(m_BumpCoinEase);
    // The way back is delayed by the length of the way out: with the default of 0.05 s it starts
    // at 0.05 s and ends at 0.1 s.
    TweenScale(m_CoinIconToBump, 1.f, m_BumpScaleAnimationDuration).SetDelay(m_BumpScaleAnimationDuration);
    CountBy(coinValue);
}

void DEMO_ShopCanvasCoins::OnCreate() {
    BaseCanvas::OnCreate();
    BaseDataManager::Instance()->OnCoinsEarned.Subscribe(this, &DEMO_ShopCanvasCoins::SpawnBurstCoin);
    BaseDataManager::Instance()->OnCoinsSpent.Subscribe(this, &DEMO_ShopCanvasCoins::DecreaseCoins);
    m_SpriteBurstSpawner->OnSpriteReachedDestination.Subscribe(this, &DEMO_ShopCanvasCoins::BumpElement);
}

void DEMO_ShopCanvasCoins::OnStart() {
    // The running value starts from the manager's coins; from here on only CountBy changes it.
    m_DisplayedValue = BaseDataManager::Instance()->Coins();
    m_CoinText->SetValue(m_DisplayedValue);
}

void DEMO_ShopCanvasCoins::CountBy(double change) {
    // The running value may fall below zero, and only the shown number is held at 0. With 5 shown
    // and 10 in flight, spending 12 gives -7, shown as 0, and the arrivals then bring it to 3.
    // Holding the value itself at 0 would end at 10.
    m_DisplayedValue += change;
    // Coins can be spent while they are still on their way here.
    m_CoinText->CountTo(std::max(m_DisplayedValue, 0.0), COUNT_DURATION);
}

}  // namespace Kestrune::Shop::Demo
