/*
 * Tells the engine's registry which procedural components exist, and which of their methods can be
 * reached by name. A component's methods are added after the component itself.
 */
#include "procedural/Register.h"

#include "engine/app/Registry.h"
#include "procedural/bezier/BezierPath.h"
#include "procedural/cubes/MarchingCubesGrid.h"
#include "procedural/fluid/NSFluidsControls.h"
#include "procedural/jelly/Jellyfier.h"
#include "procedural/line/DrawLine.h"
#include "procedural/metaballs/MetaballBlur.h"
#include "procedural/squares/MarchingSquaresDepth.h"
#include "procedural/squares/MarchingSquaresGrid.h"
#include "procedural/squares/MarchingSquaresLabeling.h"

namespace Kestrune::Procedural {

void Register(Engine::Registry& registry) {
    using MarchingCubes::MarchingCubesGrid;
    using MarchingSquares::MarchingSquaresGrid;
    using NavierStokesFluids::NSFluids;

    registry.AddEnum<MarchingCubesGrid::GridMode>({"Full", "Empty"});
    registry.AddComponent<MarchingCubesGrid>();
    // The name "Reset" is used for three classes; the type of the member pointer tells them apart.
    registry.AddMethod("Reset", &MarchingCubesGrid::Reset);

    registry.AddComponent<MarchingSquaresGrid>();
    registry.AddComponent<MarchingSquares::MarchingSquaresDepth>();
    registry.AddComponent<MarchingSquares::MarchingSquaresLabeling>();
    registry.AddMethod("Reset", &MarchingSquaresGrid::Reset);

    registry.AddComponent<DrawLine::DrawLine>();
    registry.AddMethod("Clear", &DrawLine::DrawLine::Clear);

    // BezierCurve and BezierRenderer have no entry of their own: they are plain members of
    // BezierPath, which lists them in its Describe.
    registry.AddComponent<Bezier::BezierPath>();
    registry.AddComponent<JellyPhysics::Jellyfier>();
    registry.AddComponent<Metaballs::MetaballBlur>();

    registry.AddComponent<NSFluids>();
    registry.AddComponent<NavierStokesFluids::NSFluidsControls>();
    registry.AddMethod("Reset", &NSFluids::Reset);
}

}  // namespace Kestrune::Procedural
