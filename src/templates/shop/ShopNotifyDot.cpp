/*
 * Recomputes the dot from its tabs whenever coins are earned or spent or a skin is unlocked. No
 * result is stored; each event asks the tabs again.
 */
#include "templates/shop/ShopNotifyDot.h"

#include <algorithm>

#include "templates/core/BaseDataManager.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Shop {

void ShopNotifyDot::Describe(Engine::Fields<ShopNotifyDot>& fields) {
    fields.Add("m_NotifyDotObject", &ShopNotifyDot::m_NotifyDotObject);
    fields.Add("m_BaseCurrencyTabsToCheck", &ShopNotifyDot::m_BaseCurrencyTabsToCheck);
    fields.Add("m_SkinUnlockMethodsToCheck", &ShopNotifyDot::m_SkinUnlockMethodsToCheck);
}

void ShopNotifyDot::OnStart() {
    const auto data = Templates::Core::BaseDataManager::Instance();
    data->OnCoinsEarned.Subscribe(this, &ShopNotifyDot::CheckEnable);
    data->OnCoinsSpent.Subscribe(this, &ShopNotifyDot::CheckEnable);
    Skins::SkinManager::Instance()->OnSkinUnlocked.Subscribe(this, &ShopNotifyDot::CheckEnable);
    // The events tell only of changes, so the first state has to be set here.
    CheckEnable();
}

bool ShopNotifyDot::CheckCanUnlockSkin() const {
    return std::ranges::any_of(m_BaseCurrencyTabsToCheck, [](Engine::Ref<BaseShopCurrencyTab> tab) {
        // The order matters: an empty entry is skipped, and the price is read only while a skin is
        // locked, since `GetSkinPrice` may raise once all are sold. With no tabs listed, the dot
        // stays off.
        return tab && tab->HasLockedSkin() && tab->GetCurrencyAmount() >= tab->GetSkinPrice();
    });
}

}  // namespace Kestrune::Shop
