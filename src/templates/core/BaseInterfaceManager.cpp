/*
 * Connects the screens to the game's state: creation names this object as the input hub's main UI
 * object, subscribes `Load` to state changes and then initializes the screens. The game manager
 * must exist by then, because the subscription goes through its instance.
 */
#include "templates/core/BaseInterfaceManager.h"

#include "controls/hub/ControlManager.h"
#include "templates/core/BaseGameManager.h"

namespace Kestrune::Templates::Core {

void BaseInterfaceManager::Describe(Engine::Fields<BaseInterfaceManager>& fields) {
    fields.Add("m_CNV_MENU", &BaseInterfaceManager::m_CNV_MENU);
    fields.Add("m_CNV_INGAME", &BaseInterfaceManager::m_CNV_INGAME);
    fields.Add("m_CNV_SETTINGS", &BaseInterfaceManager::m_CNV_SETTINGS);
    fields.Add("m_CNV_COINS", &BaseInterfaceManager::m_CNV_COINS);
    fields.Add("m_CNV_SHOP", &BaseInterfaceManager::m_CNV_SHOP);
}

Engine::Ref<BaseInterfaceManager> BaseInterfaceManager::Instance() {
    return CoreInterfaceManager::Instance().As<BaseInterfaceManager>();
}

void BaseInterfaceManager::OnCreate() {
    Controls::ControlManager::Instance().SetMainUIObject(Object());
    BaseGameManager::Instance()->OnStateChanged.Subscribe(this, &BaseInterfaceManager::Load);
    // Inactive screens are included, since a screen that starts hidden would otherwise be passed
    // over.
    for (const auto screen : GetComponentsInChildren<BaseCanvas>(Engine::Inactive::Include)) screen->Initialize();
}

}  // namespace Kestrune::Templates::Core
