/*
 * Makes the geometry demos known to the engine's registry, with the dig enum and the switch method
 * beside the component that they belong to.
 */
#include "debug/demos/geometry/Register.h"

#include "debug/demos/geometry/BezierAnchorDragger.h"
#include "debug/demos/geometry/JellyToucher.h"
#include "debug/demos/geometry/MarchingCubesDebugControls.h"
#include "debug/demos/geometry/MarchingSquaresDebugControls.h"
#include "debug/demos/geometry/Rotator.h"
#include "engine/app/Registry.h"

namespace Kestrune::Demos {

void RegisterProceduralDemos(Engine::Registry& registry) {
    using MarchingSquares::Demo::MarchingSquaresDebugControls;

    registry.AddComponent<MarchingCubes::Demo::MarchingCubesDebugControls>();
    // The names stand in the order of the enumerators, Circle and then Rectangle, so a new dig
    // method needs its name here at the same place.
    registry.AddEnum<MarchingSquaresDebugControls::DigMethod>({"Circle", "Rectangle"});
    registry.AddComponent<MarchingSquaresDebugControls>();
    registry.AddMethod("SwitchDigMethod", &MarchingSquaresDebugControls::SwitchDigMethod);
    registry.AddComponent<JellyPhysics::JellyToucher>();
    registry.AddComponent<JellyPhysics::Demo::Rotator>();
    registry.AddComponent<Bezier::Demo::BezierCurveDemo>();
    registry.AddComponent<Bezier::Demo::BezierAnchorDragger>();
}

}  // namespace Kestrune::Demos
