/*
 * Adds the cheat menu's enum, its components and one toggle cheat to the registry it is given, and
 * keeps no state of its own. RegisterInGame builds on Register, so a program calls one or the
 * other, not both.
 */
#include "debug/cheats/Register.h"

#include "controls/Register.h"
#include "debug/cheats/hiders/HideEntityCheat.h"
#include "debug/cheats/menu/CheatMenuCanvas.h"
#include "debug/cheats/menu/CheatMenuDoOnce.h"
#include "debug/cheats/menu/CheatMenuDropdown.h"
#include "debug/cheats/menu/CheatMenuSelection.h"
#include "debug/cheats/menu/CheatMenuSlider.h"
#include "debug/cheats/menu/CheatMenuToggle.h"
#include "engine/app/Registry.h"
#include "engine/assets/ScenePatch.h"
#include "widgets/Register.h"

namespace Kestrune::Cheats {

void Register(Engine::Registry& registry) {
    registry.AddEnum<CheatMenuCanvas::CanvasAlignment>({"Custom", "UpperLeft", "UpperCenter", "UpperRight",
                                                        "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                                                        "LowerCenter", "LowerRight"});
    registry.AddComponent<CheatMenuButton>();
    registry.AddComponent<CheatMenuCanvas>();
    registry.AddComponent<CheatMenuDoOnce>();
    registry.AddComponent<CheatMenuDropdown>();
    registry.AddComponent<CheatMenuSelection>();
    registry.AddComponent<CheatMenuSlider>();
    registry.AddComponent<CheatMenuToggle>();
    registry.AddComponent<HideEntityCheat>();
    // The cheat is bound to a function of HideEntityCheat itself, not to one object, so a single
    // entry serves for the hidden elements together.
    registry.Add(Cheat(ToggleCheatAttribute("Cheats : Show hidden elements", true), &HideEntityCheat::ToggleUI));
}

void RegisterInGame(Engine::Registry& registry) {
    Widgets::Register(registry);
    Controls::Register(registry);
    // Unqualified, so this is the function above, not the Widgets or Controls one of the same
    // name.
    Register(registry);
    // Pairs the patch with its scene by name; renaming either asset means changing it here.
    registry.Add(Engine::ScenePatch{.scene = "scenes/Game", .patch = "cheats/InGame"});
}

}  // namespace Kestrune::Cheats
