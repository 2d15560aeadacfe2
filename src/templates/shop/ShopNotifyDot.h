#pragma once

#include <vector>

#include "templates/shop/BaseShopCurrencyTab.h"

namespace Kestrune::Shop {

/// Shows a dot while one of its tabs has a skin that the player can afford. It follows the coins and the unlocks by
/// itself; a game with another currency calls `CheckEnable` when that changes.
class ShopNotifyDot : public Engine::Component {
public:
    static void Describe(Engine::Fields<ShopNotifyDot>& fields);

    bool CanShow() const { return CheckCanUnlockSkin(); }
    void CheckEnable() { m_NotifyDotObject->SetActive(CanShow()); }

private:
    void OnStart() override;
    bool CheckCanUnlockSkin() const;

    Engine::Ref<Engine::SceneObject> m_NotifyDotObject;
    std::vector<Engine::Ref<BaseShopCurrencyTab>> m_BaseCurrencyTabsToCheck;
    std::vector<Skins::SkinUnlockMethod> m_SkinUnlockMethodsToCheck;  ///< Stored only.
};

}  // namespace Kestrune::Shop
