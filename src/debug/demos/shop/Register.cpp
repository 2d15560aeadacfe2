/*
 * Enters the shop demo's screens and managers in the registry, followed by the screens' methods
 * that go in under a name.
 */
#include "debug/demos/shop/Register.h"

#include "debug/demos/shop/DEMO_ShopCanvasCoins.h"
#include "debug/demos/shop/DEMO_ShopCanvasInGame.h"
#include "debug/demos/shop/DEMO_ShopCanvasMenu.h"
#include "debug/demos/shop/DEMO_ShopCanvasSettings.h"
#include "debug/demos/shop/DEMO_ShopDataManager.h"
#include "debug/demos/shop/DEMO_ShopGameManager.h"
#include "debug/demos/shop/DEMO_ShopInterfaceManager.h"
#include "engine/app/Registry.h"

namespace Kestrune::Shop::Demo {

void Register(Engine::Registry& registry) {
    // The base canvas has no code of its own, but being registered too, it can serve as the
    // component of a screen that needs none.
    registry.AddComponent<DEMO_ShopBaseCanvas>();
    registry.AddComponent<DEMO_ShopCanvasCoins>();
    registry.AddComponent<DEMO_ShopCanvasInGame>();
    registry.AddComponent<DEMO_ShopCanvasMenu>();
    registry.AddComponent<DEMO_ShopCanvasSettings>();
    registry.AddComponent<DEMO_ShopDataManager>();
    registry.AddComponent<DEMO_ShopGameManager>();
    registry.AddComponent<DEMO_ShopInterfaceManager>();
    // OpenShop, UpdateSound and UpdateVibrations aren't among the named methods, because their
    // screens subscribe them in OnCreate.
    registry.AddMethod("Play", &DEMO_ShopCanvasMenu::Play);
    registry.AddMethod("BackToMenu", &DEMO_ShopCanvasInGame::BackToMenu);
    registry.AddMethod("TriggerShow", &DEMO_ShopCanvasSettings::TriggerShow);
    registry.AddMethod("TriggerHide", &DEMO_ShopCanvasSettings::TriggerHide);
    registry.AddMethod("OnGDPRClick", &DEMO_ShopCanvasSettings::OnGDPRClick);
}

}  // namespace Kestrune::Shop::Demo
