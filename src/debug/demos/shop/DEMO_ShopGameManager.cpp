/*
 * Ties the skins to the saved data: changes of skin are written to it, and a player with nothing
 * unlocked gets a first skin.
 */
#include "debug/demos/shop/DEMO_ShopGameManager.h"

#include "debug/demos/shop/DEMO_ShopData.h"
#include "foundation/core/CheckedAt.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Shop::Demo {

void DEMO_ShopGameManager::OnCreate() {
    const auto skins = Skins::SkinManager::Instance();
    if (!skins) return;
    // Subscribed before the return below, so that the changes of players who already have skins
    // are recorded too.
    skins->OnSkinChanged.Subscribe(this, [](int skinId) { DEMO_ShopData::Instance().CurrentSkinId = skinId; });

    DEMO_ShopData& data = DEMO_ShopData::Instance();
    if (!data.UnlockedSkins.empty()) return;
    const Skins::SkinManager::List locked = skins->GetLockedSkins(Skins::SkinUnlockMethod::Shop);
    const auto first = Kestrune::Core::CheckedAt(locked, 0);
    first->Unlock();
    data.CurrentSkinId = first->GetID();
}

}  // namespace Kestrune::Shop::Demo
