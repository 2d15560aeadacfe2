/*
 * Fills the registry with the state names, the components and the methods that are looked up by
 * name. Methods are listed once, under the class that declares them or the layer that redefines
 * them.
 */
#include "templates/core/Register.h"

#include "engine/app/Registry.h"
#include "templates/core/BaseAdDisplayer.h"
#include "templates/core/BaseCanvas.h"
#include "templates/core/ControlsManager.h"
#include "templates/core/CoreInterfaceManager.h"
#include "templates/core/SettingsSliderButton.h"
#include "templates/core/WidgetManager.h"
#include "templates/core/level/AdDisplayer.h"
#include "templates/core/level/BaseRateTheApp_Level.h"
#include "templates/core/runner/BaseGameManager_Runner.h"

namespace Kestrune::Templates::Core {

void Register(Engine::Registry& registry) {
    // The names follow the order of the enumerators, which count up from 0: "WIN" is the third
    // name and `State::WIN` is 2. A state that is added or moved needs the same change here.
    registry.AddEnum<State>({"MENU", "INGAME", "WIN", "LOSE", "UNLOCK", "SKIN", "SETTINGS", "CHEST_ROOM", "MEMORY_META",
                             "MYSTERY_BOX", "END_LEVEL", "BOSS_FIGHT", "UPGRADE", "PAUSE", "TUTORIAL", "SHOP"});

    registry.AddComponent<BaseAdDisplayer>();
    registry.AddComponent<ControlsManager>();
    registry.AddComponent<CoreInterfaceManager>();
    registry.AddComponent<SettingsSliderButton>();
    registry.AddComponent<WidgetManager>();
    registry.AddComponent<Level::AdDisplayer>();
    // Its base has pure virtual questions and cannot be created; this class answers them.
    registry.AddComponent<Level::BaseRateTheApp_Level>();

    registry.AddMethod("Show", &BaseCanvas::Show);
    registry.AddMethod("Hide", &BaseCanvas::Hide);
    // A pointer to a virtual method calls the object's own override, so "InMenu" on a level
    // manager also clears its win.
    registry.AddMethod("InMenu", &BaseGameManager::InMenu);
    registry.AddMethod("InGame", &BaseGameManager::InGame);
    registry.AddMethod("InSettings", &BaseGameManager::InSettings);
    registry.AddMethod("InShop", &BaseGameManager::InShop);
    registry.AddMethod("Lose", &Level::BaseGameManager_Level::Lose);
    registry.AddMethod("EndLevel", &Runner::BaseGameManager_Runner::EndLevel);
    registry.AddMethod("BossFight", &Runner::BaseGameManager_Runner::BossFight);
}

}  // namespace Kestrune::Templates::Core
