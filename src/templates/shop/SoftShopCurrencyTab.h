#pragma once

#include "templates/core/BaseDataManager.h"
#include "templates/shop/BaseShopCurrencyTab.h"

namespace Kestrune::Shop {

/// Sells for the save record's coins. Its labels need a sprite named "Coins".
class SoftShopCurrencyTab : public BaseShopCurrencyTab {
public:
    int GetCurrencyAmount() const override { return DataManager::Instance()->Coins(); }
    std::string GetSpriteAssetPrefix() const override { return "<sprite name=“Coins”> "; }

protected:
    void SpendCurrency(int amount) override { DataManager::Instance()->SpendCoins(amount); }
    void EarnCurrency() override {
        DataManager::Instance()->WinCoins(m_CurrencyRewardValue, m_RewardedAdButton->GetTransform().Position());
    }

private:
    using DataManager = Templates::Core::BaseDataManager;
};

}  // namespace Kestrune::Shop
