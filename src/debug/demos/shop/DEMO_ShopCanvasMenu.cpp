/*
 * Turns the menu's two actions into state changes on the game manager. OpenShop is tied to its
 * button in OnCreate, while Play isn't subscribed here but entered in the registry by name.
 */
#include "debug/demos/shop/DEMO_ShopCanvasMenu.h"

#include "templates/core/BaseGameManager.h"
#include "templates/shop/SkinPreviewManager.h"

namespace Kestrune::Shop::Demo {

using Templates::Core::BaseGameManager;

void DEMO_ShopCanvasMenu::Describe(Engine::Fields<DEMO_ShopCanvasMenu>& fields) {
    fields.Inherit<BaseCanvas>();
    fields.Add("m_ShopButton", &DEMO_ShopCanvasMenu::m_ShopButton);
}

void DEMO_ShopCanvasMenu::Play() {
    BaseGameManager::Instance()->InGame();
}

void DEMO_ShopCanvasMenu::OpenShop() {
    BaseGameManager::Instance()->InShop();
}

void DEMO_ShopCanvasMenu::OnCreate() {
    BaseCanvas::OnCreate();
    m_ShopButton->OnClick.Subscribe(this, &DEMO_ShopCanvasMenu::OpenShop);
}

Engine::Routine DEMO_ShopCanvasMenu::_Show() {
    // Asked for again at each show of the menu. The routine waits for nothing, so it ends as soon
    // as the preview has been told to show.
    SkinPreviewManager::Instance()->GetPreview(Skins::SkinUnlockMethod::Shop)->Show();
    co_return;
}

}  // namespace Kestrune::Shop::Demo
