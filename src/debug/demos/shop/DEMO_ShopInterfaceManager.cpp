/*
 * Turns a game state into screens to show and hide. Each case touches only the screens it names
 * and leaves the others as they were, so what is visible can also depend on the state before.
 */
#include "debug/demos/shop/DEMO_ShopInterfaceManager.h"

namespace Kestrune::Shop::Demo {

using Templates::Core::State;

void DEMO_ShopInterfaceManager::Load(State state) {
    switch (state) {
        case State::MENU:
            for (const auto screen : {m_CNV_MENU, m_CNV_COINS}) screen->Show();
            for (const auto screen : {m_CNV_SETTINGS, m_CNV_INGAME, m_CNV_SHOP}) screen->Hide();
            break;
        case State::INGAME:
            m_CNV_INGAME->Show();
            for (const auto screen : {m_CNV_SETTINGS, m_CNV_MENU}) screen->Hide();
            break;
        // The menu and the coins aren't named here, so both stay visible when the settings are
        // opened from the menu.
        case State::SETTINGS:
            m_CNV_SETTINGS->Show();
            m_CNV_INGAME->Hide();
            break;
        case State::SHOP:
            for (const auto screen : {m_CNV_SHOP, m_CNV_COINS}) screen->Show();
            m_CNV_MENU->Hide();
            break;
        default: break;
    }
}

}  // namespace Kestrune::Shop::Demo
