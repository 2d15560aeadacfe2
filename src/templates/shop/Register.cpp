/*
 * Makes the shop's concrete components known to the engine's registry. The bases `BaseShopTab`,
 * `BaseShopCurrencyTab`, `BaseBuyButton` and `BaseSkinPreview` are left out, because they are
 * abstract or have a protected constructor and serve only through derived classes.
 */
#include "templates/shop/Register.h"

#include "engine/app/Registry.h"
#include "templates/shop/AdsButton.h"
#include "templates/shop/CanvasShop.h"
#include "templates/shop/ChestRoomShopTab.h"
#include "templates/shop/ComingSoonTab.h"
#include "templates/shop/DefaultSkinPreview.h"
#include "templates/shop/ShopNotifyDot.h"
#include "templates/shop/SkinPreviewManager.h"
#include "templates/shop/SoftCurrencyBuyButton.h"
#include "templates/shop/SoftShopCurrencyTab.h"

namespace Kestrune::Shop {

void Register(Engine::Registry& registry) {
    registry.AddComponent<AdsButton>();
    registry.AddComponent<CanvasShop>();
    registry.AddComponent<ChestRoomShopTab>();
    registry.AddComponent<ComingSoonTab>();
    registry.AddComponent<DefaultSkinPreview>();
    registry.AddComponent<ShopNotifyDot>();
    // Its header comes in through that of `BaseShopTab`.
    registry.AddComponent<SkinButton>();
    registry.AddComponent<SkinPreviewManager>();
    registry.AddComponent<SoftCurrencyBuyButton>();
    registry.AddComponent<SoftShopCurrencyTab>();
}

}  // namespace Kestrune::Shop
