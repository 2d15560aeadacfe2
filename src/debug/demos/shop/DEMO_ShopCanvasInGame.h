/*
 * The in-game screen, whose one action asks the game manager to go back to the menu.
 */
#pragma once

#include "debug/demos/shop/DEMO_ShopBaseCanvas.h"
#include "templates/core/BaseGameManager.h"

namespace Kestrune::Shop::Demo {

class DEMO_ShopCanvasInGame final : public DEMO_ShopBaseCanvas {
public:
    void BackToMenu() { Templates::Core::BaseGameManager::Instance()->InMenu(); }
};

}  // namespace Kestrune::Shop::Demo
