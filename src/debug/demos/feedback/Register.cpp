/*
 * Registers the feedback demos and those of their methods that can be called by name. Each
 * component is added ahead of its methods.
 */
#include "debug/demos/feedback/Register.h"

#include "debug/demos/feedback/DEMO_CountingText.h"
#include "debug/demos/feedback/DEMO_MaterialSwitcher.h"
#include "debug/demos/feedback/DEMO_Shaker.h"
#include "debug/demos/feedback/DemoAds.h"
#include "debug/demos/feedback/SpriteBurstDemo.h"
#include "engine/app/Registry.h"

namespace Kestrune::Widgets::Demo {

using namespace Engine;

void Register(Registry& registry) {
    registry.AddComponent<DEMO_CountingText>();
    registry.AddMethod("Go", &DEMO_CountingText::Go);
    registry.AddMethod("SetDurationText", &DEMO_CountingText::SetDurationText);
    // Has no methods to register, because it subscribes to its buttons itself in `OnCreate`.
    registry.AddComponent<DEMO_MaterialSwitcher>();
    registry.AddComponent<DEMO_Shaker>();
    registry.AddMethod("Shake", &DEMO_Shaker::Shake);
    registry.AddComponent<SpriteBurstDemo>();
    registry.AddMethod("Burst", &SpriteBurstDemo::Burst);
    // Takes a bool, the outcome of the video, whereas `Burst` takes the worth.
    registry.AddMethod("OnVideoCompleted", &SpriteBurstDemo::OnVideoCompleted);
    registry.AddComponent<DemoAds>();
    registry.AddMethod("SetAdsShown", &DemoAds::SetAdsShown);
}

}  // namespace Kestrune::Widgets::Demo
