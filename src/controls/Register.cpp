/*
 * Adds four component types to the registry, then one cheat tied to the following hand.
 */
#include "controls/Register.h"

#include "controls/hand/FollowingHandUI.h"
#include "controls/joysticks/MovableVirtualJoystick.h"
#include "controls/joysticks/StretchableJoystick.h"
#include "controls/recorder/InputRecorderCanvas.h"
#include "engine/app/Registry.h"
#include "foundation/cheats/Cheat.h"

namespace Kestrune::Controls {

using namespace Engine;

void Register(Registry& registry) {
    using Widgets::FollowingHandUI;

    registry.AddComponent<FollowingHandUI>();
    registry.AddComponent<InputRecorderCanvas>();
    registry.AddComponent<MovableVirtualJoystick>();
    registry.AddComponent<StretchableJoystick>();
    // The cheat gets the address of ActiveFollowingHand rather than a value read at this moment,
    // so it can reach the member later.
    registry.Add(Cheats::Cheat(Cheats::ToggleCheatAttribute("Active Following Hand", false),
                               &FollowingHandUI::ActiveFollowingHand));
}

}  // namespace Kestrune::Controls
