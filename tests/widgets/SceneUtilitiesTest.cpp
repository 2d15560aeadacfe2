/*
 * Tests scene helpers for following, moving, camera framing, wind, contact events and screenshots
 * by comparing final positions, speeds or pixel counts with values worked out by hand. Scenes come
 * from JSON, apart from the forward mover, which is spawned directly and driven by ManualUpdate
 * with fixed time steps. Some movers advance by themselves during RunFor, others move when
 * ManualUpdate is called, and the checks depend on which of the two applies.
 */
#include "engine/physics2d/Rigidbody2D.h"
#include "support/Pixels.h"
#include "widgets/WidgetTest.h"
#include "widgets/scene/FollowTransform.h"
#include "widgets/scene/HorizontalFOVLock.h"
#include "widgets/scene/MoveForward.h"
#include "widgets/scene/MoveLateral.h"
#include "widgets/scene/PhysicsDetection2D.h"
#include "widgets/scene/PhysicsDetection3D.h"
#include "widgets/scene/ScreenshotRegion.h"
#include "widgets/scene/SmoothFollow.h"

namespace Kestrune::Widgets {

using namespace Engine;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneUtilitiesTest : public WidgetTest {
protected:
    static Transform& Place(std::string_view path) { return Object(path).GetTransform(); }
};

// Accepts a point less than 0.02 away, which leaves room for smoothed motion that has nearly
// arrived. A mismatch prints the actual coordinates.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.02f;
}

TEST_F(SceneUtilitiesTest, AFollowerKeepsItsTurnedOffsetOnTheChosenAxes) {
    LoadObjects(R"([{"name": "Hero", "position": [0, 1, 0]},
        {"name": "Half", "position": [0, 1, -5], "components": {"FollowTransform":
            {"m_Target": "Hero", "m_FollowXYZ": {"y": false}, "m_OffsetDivider": [2, 1, 1], "m_SmoothPosition": 0.2}}},
        {"name": "Manual", "position": [0, 1, 0], "components": {"FollowTransform": {"m_Target": "Hero", "m_UpdateType": "Manual"}}}])");
    // Half starts 5 units behind the hero. After the quarter turn that offset points along -x, and
    // the divider halves the hero's 8, so x ends at 8 / 2 - 5 = -1. With y switched off it keeps
    // its own 1, and z follows to 2.
    Place("Hero").SetPosition({8, 7, 2});
    Place("Hero").SetEulerAngles({0, 90, 0});
    Step(2);
    // After two frames it is still close to its start at -5, so the smoothing does not snap to the
    // goal.
    EXPECT_LT(Place("Half").Position().z, -4.f);
    RunFor(2.0);
    EXPECT_THAT(Place("Half").Position(), IsAt(-1, 1, 2));
    EXPECT_THAT(Place("Half").Forward(), IsAt(1, 0, 0));

    // In Manual mode nothing moves during the frames above; a single ManualUpdate then covers the
    // whole way without smoothing. The start offset was zero, so it lands on the hero.
    EXPECT_THAT(Place("Manual").Position(), IsAt(0, 1, 0));
    Get<FollowTransform>("Manual").ManualUpdate();
    EXPECT_THAT(Place("Manual").Position(), IsAt(8, 7, 2));
}

TEST_F(SceneUtilitiesTest, TheSimpleFollowerWalksAlongTheAxesOfItsMode) {
    // The full goal is the hero plus the offset: (3, 5, 4). The mode picks the axes, and the X and
    // Z mode wins over m_OnlyY when both are set. The last entry writes an explicit false so that
    // the JSON has no trailing comma.
    for (const auto& [mode, end] : {std::pair{R"("m_Follow_X_and_Z": true, "m_OnlyY": true)", Vec3(3, 0, 4)},
                                    {R"("m_OnlyX": true)", Vec3(3, 0, 0)},
                                    {R"("m_OnlyY": true)", Vec3(0, 5, 0)},
                                    {R"("m_OnlyX": false)", Vec3(3, 5, 4)}}) {
        LoadObjects(fmt::format(R"([{{"name": "Hero", "position": [2, 5, 4]}}, {{"name": "Dog", "components":
            {{"SmoothFollow": {{"m_Target": "Hero", "m_Offset": [1, 0, 0], "m_SmoothPosition": 2, {}}}}}}}])",
                                mode));
        RunFor(1.0);
        // The speed is a constant 2 units per second in any mode, diagonal ones included. The
        // longest way, to (3, 5, 4), is about 7.07 units, so the 8 units possible in 4 s are
        // enough for all of them.
        EXPECT_NEAR(glm::length(Place("Dog").Position()), 2.f, 0.01f);
        RunFor(3.0);
        EXPECT_THAT(Place("Dog").Position(), IsAt(end.x, end.y, end.z)) << mode;
    }
}

TEST_F(SceneUtilitiesTest, TheForwardMoverReachesItsSpeedWithoutPassingIt) {
    MoveForward& mover = *Spawn<MoveForward>();
    mover.SetAccelerationSpeed(4.f);
    mover.SetDecelerationSpeed(7.f);
    // An update before StartMove has no effect; otherwise the distance below would not come to 35.
    mover.ManualUpdate(1.f);
    mover.StartMove();
    std::vector<float> speeds;
    // Speeding up adds 4 per second and stops at 10 instead of reaching 12. The target 10.005 is
    // so close that the speed stays at 10. Slowing takes 7 per second: 10, 3, then 0 and not -4.
    for (const float target : {10.f, 10.f, 10.f, 10.005f, 0.f, 0.f}) {
        mover.SetForwardSpeed(target, false);
        mover.ManualUpdate(1.f);
        speeds.push_back(mover.CurrentForwardSpeed());
    }
    EXPECT_THAT(speeds, ElementsAre(4, 8, 10, 10, 3, 0));
    // Each one second update moves by the speed just reached: 4 + 8 + 10 + 10 + 3 + 0 = 35.
    EXPECT_THAT(mover.GetTransform().Position(), IsAt(0, 0, 35));
    EXPECT_EQ(mover.GetCurrentAnimationSpeed(), 0.f);
}

TEST_F(SceneUtilitiesTest, TheLateralMoverFollowsDragsWithinItsClamp) {
    LoadObjects(R"([{"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4.8}}},
                    {"name": "Hero", "components": {"MoveLateral": {}}}])");
    auto& mover = Get<MoveLateral>("Hero");
    // The drag only shifts the target; ManualUpdate is what moves the hero, so both are needed
    // before reading the position.
    const auto drag = [&](float pixels) {
        mover.UpdateTargetPosition({pixels, 0.f});
        mover.ManualUpdate();
        return Place("Hero").Position().x;
    };
    mover.StartMove();
    // Without a camera the drag is reported as an error and the hero stays where it is.
    EXPECT_EQ(drag(50.f), 0.f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("You need a referenced")));
    mover.SetCamera(Camera::Main());
    // A drag of 50 pixels is worth 1 unit here. Another 200 would lead to 5, but the clamp holds
    // the hero at 3.
    EXPECT_NEAR(drag(50.f), 1.f, 1e-4f);
    EXPECT_EQ(drag(200.f), 3.f);

    // Once the clamp has shrunk to a single point, a drag cannot move the hero off 0.
    mover.StartClampAnimation({0.f, 0.f}, 0.2f);
    RunFor(0.3);
    EXPECT_EQ(drag(10.f), 0.f);
    mover.ResetClamp(0.2f);
    mover.StartLateralPositionAnimation(2.f, 5.f);
    // The later animation replaces the slow one towards 2. The drag then continues from the -1 it
    // reached and ends at -2, which the restored clamp allows again.
    mover.StartLateralPositionAnimation(-1.f, 0.2f);
    RunFor(0.5);
    EXPECT_NEAR(drag(-50.f), -2.f, 1e-4f);
}

TEST_F(SceneUtilitiesTest, TheViewKeepsItsWidthUpToTheReferenceShape) {
    LoadObjects(R"([{"name": "Flat", "components": {"Camera": {}, "HorizontalFOVLock": {"m_UseReferenceRatio": true}}},
                    {"name": "Deep", "components": {"Camera": {"orthographic": false}, "HorizontalFOVLock": {"m_HorizontalFoV": 90}}}])");
    // The sizes fit a 9:16 reference. At 1:2 the size is 20 and half the width is 10; 10 / 0.5625
    // gives 17.78 at the reference shape. A window of 3:4 is wider than that, so the size stays at
    // 17.78 and more is seen at the sides.
    for (const auto& [width, size] : {std::pair{480, 20.f}, {720, 17.78f}}) {
        Resize({width, 960});
        EXPECT_NEAR(Get<Camera>("Flat").OrthographicSize(), size, 0.01f);
        // With 90 degrees across, a point as far to the right as it is ahead lies on the right
        // edge, whatever the window shape.
        EXPECT_NEAR(Get<Camera>("Deep").WorldToViewportPoint({5, 0, 5}).x, 1.f, 1e-4f);
    }
}

TEST_F(SceneUtilitiesTest, TheWindPushesBodiesAndSkipsBareColliders) {
    // The zone covers both other objects. One has a collider but no Rigidbody2D, so the wind must
    // pass over it without failing.
    LoadObjects(
        R"([{"components": {"BoxCollider2D": {"size": [50, 50], "trigger": true}, "Rigidbody2D": {"gravityScale": 0},
                                    "WindZone2D": {"m_Angle": 90, "m_Strength": 2}}},
                    {"position": [9, 0], "components": {"BoxCollider2D": {}}},
                    {"name": "Leaf", "components": {"BoxCollider2D": {}, "Rigidbody2D": {"gravityScale": 0}}}])");
    RunFor(1.0);
    // An angle of 90 blows straight up. With gravity switched off the wind is the only push, and a
    // strength of 2 gives a speed of about 2 after 1 s.
    EXPECT_NEAR(Get<Rigidbody2D>("Leaf").Velocity().y, 2.f, 0.1f);
    EXPECT_NEAR(Get<Rigidbody2D>("Leaf").Velocity().x, 0.f, 0.001f);
}

TEST_F(SceneUtilitiesTest, ContactsBecomeEventsInBothWorlds) {
    // The crate falls through a trigger at -2 and lands on a solid floor at -5. The argument fills
    // in the component names, so both worlds run the same scene.
    const auto dropThroughAGateOntoTheFloor = [&]<class Detection>(const char* world) {
        LoadObjects(fmt::format(R"([{{"position": [0, -2], "components": {{"BoxCollider{0}": {{"trigger": true}}}}}},
            {{"name": "Floor", "position": [0, -5], "components": {{"BoxCollider{0}": {{}}}}}},
            {{"name": "Crate", "components": {{"BoxCollider{0}": {{}}, "Rigidbody{0}": {{}}, "PhysicsDetection{0}": {{}}}}}}])",
                                world));
        auto& detection = Get<Detection>("Crate");
        std::string heard;
        const auto note = [&](auto& event, char letter) {
            event.Subscribe(detection, [&heard, letter](auto&&) {
                // Stay events repeat while contact lasts, so a letter is added only when it
                // differs from the last one. Events out of order would still show up in the
                // string.
                if (!heard.ends_with(letter)) heard += letter;
            });
        };
        note(detection.TriggerEnter, 'a');
        note(detection.TriggerStay, 'b');
        note(detection.TriggerExit, 'c');
        note(detection.CollisionEnter, 'A');
        note(detection.CollisionStay, 'B');
        note(detection.CollisionExit, 'C');
        RunFor(1.2);
        // Removing the floor under the resting crate has to end the contact and raise the exit.
        Object("Floor").SetActive(false);
        RunFor(0.1);
        EXPECT_EQ(heard, "abcABC") << world;
    };
    // The lambda's type parameter appears in none of its arguments, so it cannot be deduced and
    // has to be given through operator().
    dropThroughAGateOntoTheFloor.operator()<PhysicsDetection2D>("2D");
    dropThroughAGateOntoTheFloor.operator()<PhysicsDetection3D>("3D");
}

TEST_F(SceneUtilitiesTest, ARegionPicturesItsRectangleIntoOneTexture) {
    LoadUI(
        R"({"name": "Region", "rect": {"size": [40, 20]}, "components": {"Image": {"color": "#ff0000"}, "ScreenshotRegion": {}}})");
    auto& region = Get<ScreenshotRegion>("Region");
    Texture& first = region.TakeScreenshot();
    // The region measures 40 by 20, which makes 800 red pixels.
    EXPECT_EQ(Testing::CountPixels(first.Pixels(), Color::Red()), 800);

    const Texture* second = nullptr;
    region.StartRoutine(region.TakeScreenshotWithCallback([&](Texture& texture) { second = &texture; }));
    Place("Region").SetLocalPosition({10, 0, 0});
    Step();
    EXPECT_EQ(second, &first);
    // The second picture was written into the same texture, so first now shows it. The region
    // moved 10 to the right after the request; its old and new place overlap in 30 by 20 = 600
    // pixels.
    EXPECT_EQ(Testing::CountPixels(first.Pixels(), Color::Red()), 600);
}

}  // namespace

}  // namespace Kestrune::Widgets
