/*
 * Hands the wheel's asset type, its components and two named methods to the engine's registry.
 */
#include "templates/wheel/Register.h"

#include "engine/app/Registry.h"
#include "templates/wheel/CurrencyBaseWheelSlot.h"
#include "templates/wheel/DemoInterfaceManager.h"
#include "templates/wheel/FortuneWheelContainer.h"
#include "templates/wheel/FortuneWheelControlsManager.h"
#include "templates/wheel/FortuneWheelGodRays.h"
#include "templates/wheel/FortuneWheelMenuButton.h"
#include "templates/wheel/FortuneWheelSpinCounter.h"
#include "templates/wheel/FortuneWheelTutorialHand.h"
#include "templates/wheel/Tick.h"

namespace Kestrune::FortuneWheel {

// A new component of the wheel needs a line here as well as its include. FortuneWheel and
// TicketManager have no include of their own above; they come in through
// FortuneWheelSpinCounter.h.
void Register(Engine::Registry& registry) {
    registry.AddAsset<CurrencyBaseWheelSlot>();
    registry.AddComponent<CanvasFortuneWheel>();
    registry.AddComponent<DemoInterfaceManager>();
    registry.AddComponent<FortuneWheel>();
    registry.AddComponent<FortuneWheelContainer>();
    registry.AddComponent<FortuneWheelControlsManager>();
    registry.AddComponent<FortuneWheelGodRays>();
    registry.AddComponent<FortuneWheelMenuButton>();
    registry.AddComponent<FortuneWheelSlot>();
    registry.AddComponent<FortuneWheelSpinCounter>();
    registry.AddComponent<FortuneWheelTutorialHand>();
    registry.AddComponent<Tick>();
    registry.AddComponent<TicketManager>();
    // The string is the name the method is registered under. It is separate from the C++ name, so
    // renaming the method leaves it as it is, and whatever refers to the string has to change
    // along with it.
    registry.AddMethod("ActivateWheel", &FortuneWheelContainer::ActivateWheel);
    registry.AddMethod("ActivateWheelIfRewarded", &FortuneWheelContainer::ActivateWheelIfRewarded);
}

}  // namespace Kestrune::FortuneWheel
