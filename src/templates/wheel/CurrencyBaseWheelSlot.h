/*
 * Pays its quantity into the coin balance when claimed and derives its text from the same number,
 * so the two cannot differ: 50 coins read "50". A text set through the base class is stored but
 * not shown.
 */
#pragma once

#include "templates/core/BaseDataManager.h"
#include "templates/wheel/BaseWheelSlotDataAsset.h"

namespace Kestrune::FortuneWheel {

/// A prize of coins. Its text is always their number.
class CurrencyBaseWheelSlot : public BaseWheelSlotDataAsset {
public:
    static void Describe(Engine::Fields<CurrencyBaseWheelSlot>& fields) {
        fields.Inherit<BaseWheelSlotDataAsset>();
        fields.Add("Quantity", &CurrencyBaseWheelSlot::Quantity);
    }

    std::string DisplayText() const override { return std::to_string(Quantity); }
    void ClaimReward() override { Templates::Core::BaseDataManager::Instance()->WinCoins(Quantity); }

    int Quantity = 0;
};

}  // namespace Kestrune::FortuneWheel
