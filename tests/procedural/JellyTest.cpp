/*
 * Checks that a landing makes mesh vertices swing and settle, and how pressure becomes vertex
 * speed.
 */
#include "ProceduralTest.h"
#include "procedural/jelly/Jellyfier.h"

using namespace Engine;
using namespace Kestrune::JellyPhysics;

namespace {

using Jelly = Testing::ProceduralTest;

TEST_F(Jelly, DroppedItWobblesAndSettlesAndLeavesTheSharedMeshAlone) {
    LoadObjects(R"([{"position": [0, -1, 0], "scale": [9, 1, 9], "components": {"BoxCollider3D": {}}},
        {"name": "Jelly", "position": [0, 2, 0], "components": {"MeshFilter": {"mesh": "meshes/cube"}, "Rigidbody3D": {},
         "BoxCollider3D": {}, "Jellyfier": {"bounceSpeed": 100, "fallForce": 30, "stiffness": 3}}}])");
    const Vec3 rest = Assets::Load<Mesh>("meshes/cube")->Vertices()[0];
    // Measured in the mesh's own space, so the fall itself does not show.
    const auto lift = [&] { return Get<MeshFilter>("Jelly").SharedMesh()->Vertices()[0].y - rest.y; };
    // The cube has two units to fall, about 0.64 s under normal gravity.
    RunFor(0.5);
    EXPECT_EQ(lift(), 0.f) << "still falling";

    EXPECT_TRUE(RunUntil([&] { return lift() > 0.02f; }, 1.0));
    EXPECT_EQ(Assets::Load<Mesh>("meshes/cube")->Vertices()[0], rest);
    EXPECT_TRUE(RunUntil([&] { return lift() < -0.01f; }, 1.0));
    RunFor(6.0);
    EXPECT_NEAR(lift(), 0.f, 1e-4f);
}

TEST_F(Jelly, PressurePushesAwayAndFallsOffWithTheLocalDistance) {
    Transform& transform = SceneObject::Create("Scaled")->GetTransform();
    transform.SetLocalScale(2.f);
    Step();
    // At scale 2 the pressure point is local x = 1. At local distance d the speed is 60 / (1 + d *
    // d) over a frame of 1/60 s: 0.5 for d = 1, and 0.2 to the left for d = 2. At d = 0 there is
    // no direction, hence 0.
    const auto speedAt = [&](float x) {
        JellyVertex vertex(0, {x, 0.f, 0.f}, {x, 0.f, 0.f}, {});
        vertex.ApplyPressureToVertex(transform, {2.f, 0.f, 0.f}, 60.f);
        return vertex.GetCurrentVelocity().x;
    };
    EXPECT_EQ(speedAt(1.f), 0.f);
    EXPECT_FLOAT_EQ(speedAt(2.f), 0.5f);
    EXPECT_FLOAT_EQ(speedAt(-1.f), -0.2f);
}

}  // namespace
