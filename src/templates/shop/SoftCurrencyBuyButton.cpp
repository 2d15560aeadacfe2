/*
 * Ties the buy button's availability check to coins earned, coins spent and skins unlocked, then
 * runs the base set-up. The data manager and the skin manager must both exist by then.
 */
#include "templates/shop/SoftCurrencyBuyButton.h"

#include "templates/core/BaseDataManager.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Shop {

void SoftCurrencyBuyButton::Initialize(Engine::Ref<BaseShopCurrencyTab> tab) {
    const auto data = Templates::Core::BaseDataManager::Instance();
    data->OnCoinsEarned.Subscribe(this, &BaseBuyButton::CheckAvailableButton);
    data->OnCoinsSpent.Subscribe(this, &BaseBuyButton::CheckAvailableButton);
    Skins::SkinManager::Instance()->OnSkinUnlocked.Subscribe(this, &BaseBuyButton::CheckAvailableButton);
    BaseBuyButton::Initialize(tab);
}

}  // namespace Kestrune::Shop
