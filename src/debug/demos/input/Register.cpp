/*
 * Registers the input demos, with the methods that are to be reached by name listed after the
 * component that has them.
 */
#include "debug/demos/input/Register.h"

#include "debug/demos/input/ControlLibDemo.h"
#include "debug/demos/input/GraffitiDemo.h"
#include "debug/demos/input/InputRecorderDemo.h"
#include "engine/app/Registry.h"

namespace Kestrune::Controls::Demo {

using namespace Engine;

void Register(Registry& registry) {
    using Graffiti::Demo::GraffitiDemo;

    registry.AddComponent<ControlLibDemo>();
    registry.AddMethod("OnControlStartedToggleChanged", &ControlLibDemo::OnControlStartedToggleChanged);
    registry.AddMethod("OnSwipeOnMoveToggleChanged", &ControlLibDemo::OnSwipeOnMoveToggleChanged);
    registry.AddMethod("OnSwipeCmDistanceChanged", &ControlLibDemo::OnSwipeCmDistanceChanged);
    registry.AddMethod("OnSwipeTimeChanged", &ControlLibDemo::OnSwipeTimeChanged);
    registry.AddMethod("SetLockA", &ControlLibDemo::SetLockA);
    registry.AddMethod("SetLockB", &ControlLibDemo::SetLockB);

    // No methods follow, because this demo subscribes its private handlers itself.
    registry.AddComponent<InputRecorderDemo>();
    registry.AddComponent<GraffitiDemo>();
    // SetSprayColor is left out: the demo subscribes the swatches to it in code.
    registry.AddMethod("ClearTexture", &GraffitiDemo::ClearTexture);
}

}  // namespace Kestrune::Controls::Demo
