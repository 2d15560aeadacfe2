/*
 * Opens the procedural demos one by one, works them with pointer and keys, and measures the
 * outcome in the grid, mesh, transforms or rendered pixels. Open loads the scene, steps two
 * frames, draws one and checks the texts; timings in the tests must count those two frames. World
 * positions go through PixelOf, so the pointer lands on the object wherever the camera shows it.
 */
#include "debug/demos/Register.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "procedural/bezier/BezierPath.h"
#include "procedural/cubes/MarchingCubesGrid.h"
#include "procedural/squares/MarchingSquaresGrid.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"
#include "support/UIAids.h"

using namespace Engine;
using namespace Kestrune;
using namespace Testing;

namespace {

constexpr Vec2 MIDDLE{270.f, 480.f};

class ProceduralDemos : public EngineTest {
protected:
    ProceduralDemos() : EngineTest(Demos::Modules()) {}

    void Open(const std::string& name) {
        Scene::Load("demos/" + name);
        Step(2);
        Graphics::RenderFrame();
        EXPECT_THAT(TextFaults(), testing::IsEmpty());
    }

    static Vec2 PixelOf(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }
};

TEST_F(ProceduralDemos, MarchingCubesDigsFillsOrbitsAndZooms) {
    Open("marching-cubes");
    const auto solid = [] { return Get<MarchingCubes::MarchingCubesGrid>("Grid").GetValueInsideSphere({}, 9.f); };
    const float whole = solid();
    Drag(MIDDLE, MIDDLE + 60.f, 4);
    const float dug = solid();
    EXPECT_LT(dug, whole);
    Input::Inject(InputEvents::Button{MouseButton::Right, true});
    Step();
    Input::Inject(InputEvents::Button{MouseButton::Right, false});
    Step();
    EXPECT_GT(solid(), dug);
    TapUI("Action");
    EXPECT_EQ(solid(), whole);

    const Transform& camera = Camera::Main()->GetTransform();
    const Vec3 angles = camera.EulerAngles();
    const float distance = glm::length(camera.Position());
    // With Alt held a drag must turn the camera and leave the grid alone, which the last line of
    // the test confirms.
    Input::Inject(InputEvents::Keyboard{Key::LeftAlt, true});
    Input::Inject(InputEvents::Scroll{{0.f, 5.f}});
    Drag(MIDDLE, MIDDLE + Vec2(100.f, -50.f));
    // The drag of (100, -50) pixels turns at 0.3 degrees a pixel: 30 degrees around y and 15
    // around x.
    EXPECT_LT(glm::distance(camera.EulerAngles(), angles + Vec3(15.f, 30.f, 0.f)), 0.1f);
    EXPECT_NEAR(glm::length(camera.Position()), distance - 1.f, 0.3f);
    EXPECT_EQ(solid(), whole);
}

TEST_F(ProceduralDemos, MarchingSquaresDigsDisksOrBoxesUnderThePointer) {
    Open("marching-squares");
    const auto& grid = Get<MarchingSquares::MarchingSquaresGrid>("Grid");
    const auto solidAt = [&](Vec2 local) {
        return grid.GetMatterInsideDisk(grid.GetTransform().TransformPoint({local, 0.f}), 0.07f, 1.f) > 0.f;
    };
    // This point lies about 0.56 from the centre, beyond the reach of the disk but within that of
    // the box, so it tells the two shapes apart.
    const Vec2 boxEnd{0.48f, -0.28f};
    Tap(PixelOf(grid.GetTransform().Position()));
    EXPECT_FALSE(solidAt({}));
    EXPECT_TRUE(solidAt(boxEnd));

    TapUI("Action");
    TapUI("Shape");
    Tap(PixelOf(grid.GetTransform().Position()));
    EXPECT_FALSE(solidAt(boxEnd));
}

TEST_F(ProceduralDemos, BezierBeadsFollowADraggedAnchor) {
    Open("bezier");
    auto& path = Get<Bezier::BezierPath>("Path");
    // Taken before the drag, as the number of beads changes with the path.
    const int beads = path.GetTransform().ChildCount();
    Drag(PixelOf(path.GetPointPosition(0)), PixelOf({0.f, 2.2f, 0.f}));
    EXPECT_LT(glm::distance(path.GetTransform().Child(0).Position(), {0.f, 2.2f, 0.f}), 0.01f);
    EXPECT_LT(path.GetTransform().ChildCount(), beads);
}

TEST_F(ProceduralDemos, AJellyGivesWayUnderThePointerWhileItTurns) {
    Open("jelly");
    RunFor(0.3);
    // The two frames of Open count as well: 50 * (0.3 + 0.0333) is about 16.7 degrees.
    EXPECT_NEAR(Object("Cherry").GetTransform().EulerAngles().y, 50.f * (0.3f + 2.f / 60.f), 1.f);
    const Mesh& mesh = *Get<MeshFilter>("Cherry").SharedMesh();
    // A copy, because the press deforms this same mesh and its bounds would otherwise be read
    // after the change.
    const Vec3 rest = mesh.GetBounds().Size();
    Press(PixelOf(Object("Cherry").GetTransform().TransformPoint({0.f, 0.5f, 0.f})));
    RunFor(0.2);
    EXPECT_GT(glm::distance(mesh.GetBounds().Size(), rest), 0.05f);
}

TEST_F(ProceduralDemos, StrokesShowInTheTwoDrawingDemosUntilCleared) {
    for (const char* name : {"draw-line", "metaballs"}) {
        Open(name);
        const Vec2 place{60.f, 700.f};
        const Color32 empty = PixelAt(place);
        // The stroke runs straight through the sampled pixel, from 50 pixels on one side to 50 on
        // the other.
        Drag(place - Vec2(0.f, 50.f), place + Vec2(0.f, 50.f));
        EXPECT_THAT(PixelAt(place), testing::Not(IsColor(empty, 40))) << name;
        TapUI("Action");
        EXPECT_THAT(PixelAt(place), IsColor(empty)) << name;
    }
}

TEST_F(ProceduralDemos, TheFluidTakesDyeWhereThePointerIs) {
    Open("fluid");
    const Vec2 place{400.f, 500.f};
    const Color32 water = PixelAt(place);
    Press(place);
    Step(3);
    EXPECT_THAT(PixelAt(place), testing::Not(IsColor(water, 40)));
    // A pixel 260 to the left must keep its color, so the dye has not simply filled the whole
    // picture.
    EXPECT_THAT(PixelAt({140.f, 500.f}), IsColor(water));
}

}  // namespace
