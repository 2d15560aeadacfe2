#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "templates/core/InputLock.h"
#include "templates/shop/BaseBuyButton.h"
#include "templates/shop/BaseShopTab.h"
#include "widgets/frame/RewardedAdButton.h"

namespace Kestrune::Shop {

/// A page that sells a random one of its locked skins, and pays its currency for a rewarded video.
///
/// With several skins left, a purchase runs a roulette with input locked: the selection hops between them ever more
/// slowly, and the last one reached is won. The price is taken first, so a roulette that is cut short (by the tab being
/// disabled or destroyed, or by the application pausing or quitting) gives the skin it has reached.
class BaseShopCurrencyTab : public BaseShopTab {
public:
    static constexpr const char* CONTROL_LOCK_ID = "ShopLock";

    static void Describe(Engine::Fields<BaseShopCurrencyTab>& fields);

    void Initialize(Engine::Ref<CanvasShop> shop) override;

    /// The price of the next skin, by the number of this tab's skins that are unlocked: one entry for each skin.
    const std::vector<int>& SkinPrices() const { return m_SkinPrices; }
    /// Raises `OutOfRangeError` when the table has no such entry.
    int GetSkinPrice() const;
    bool HasLockedSkin() const;

    virtual void BuySkin();
    /// Unlocks, equips and celebrates, free of charge.
    virtual void UnlockSkin(Engine::Ref<SkinButton> cell);

    virtual int GetCurrencyAmount() const = 0;
    /// Rich text that goes before an amount.
    virtual std::string GetSpriteAssetPrefix() const = 0;

protected:
    virtual void EarnCurrency() = 0;
    virtual void SpendCurrency(int amount) = 0;

    virtual void RewardedAdButton_OnRewardedAdCompleted(bool rewarded);
    virtual void BaseBuyButton_OnClick() { BuySkin(); }
    virtual Engine::Routine CO_UnlockRandomSkin(Cells candidates);
    virtual Cells ComputeLockedSkin(Cells cells) const;
    /// The indices of the candidates other than `current`, shuffled.
    virtual std::vector<int> CreateRandomIndexList(const Cells& candidates, Engine::Ref<SkinButton> current) const;

    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { FinishRouletteAndStore(); }

    int m_CurrencyRewardValue = 1000;
    Engine::Ref<Widgets::RewardedAdButton> m_RewardedAdButton;

private:
    void SetCandidate(Engine::Ref<SkinButton> cell);
    void EndRoulette();
    void FinishRouletteAndStore();

    std::vector<int> m_SkinPrices;
    Engine::Ref<BaseBuyButton> m_BaseBuyButton;
    Engine::Ref<Engine::Text> m_RewardedAdText;
    float m_UnlockRandomDuration = 3.f;         ///< Seconds.
    float m_UnlockRandomDefaultOffset = 0.01f;  ///< Seconds before the first hop.
    /// What each hop adds to the gap before the next, in seconds, over the roulette's progress from 0 to 1.
    Engine::Curve m_UnlockRandomOffsetCurve = Engine::Curve::Linear();

    Engine::RoutineHandle m_Roulette;
    std::optional<Templates::Core::InputLock> m_RouletteLock;
    Engine::Ref<SkinButton> m_Candidate;
    Engine::Ref<Skins::BaseSkin> m_CandidateSkin;  ///< Paid for and not yet given. It outlives its cell.
};

}  // namespace Kestrune::Shop
