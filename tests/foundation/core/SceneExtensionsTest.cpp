/*
 * Exercises helpers for transforms, rectangles, cameras, rotations, curves and animators on small
 * scenes whose results can be worked out by hand. The scene tests load objects from JSON, change
 * them through the helpers and read the engine's own properties back. Several steps depend on the
 * frame: deferred destruction, damping and animator transitions take effect when Step runs. The
 * two state machine behaviours at the end exist to tell an exact class from its base.
 */
#include "foundation/FoundationTest.h"
#include "foundation/core/AnimationExtensions.h"
#include "foundation/core/CameraExtensions.h"
#include "foundation/core/QuaternionExtensions.h"
#include "foundation/core/TransformExtensions.h"
#include "foundation/core/VectorExtensions.h"

namespace {

using namespace Engine;
using namespace TransformExtensions;
using Testing::IsNear;
using SceneExtensionsTest = Testing::FoundationTest;

TEST_F(SceneExtensionsTest, ChildrenLeaveAndComeBackInPlaceAndInOrder) {
    // Root's scale is zero on z, so its matrix cannot simply be inverted. A starts at world (1, 2,
    // 0): its local x of 1 is doubled and then turned onto y.
    LoadObjects(R"([{"name": "Root", "position": [1, 0], "rotation": [0, 0, 90], "scale": [2, 4, 0],
                     "children": [{"name": "A", "position": [1, 0]}, {"name": "B", "active": false}]}])");
    Transform &root = Object("Root").GetTransform(), &a = Object("A").GetTransform();

    // Moving along world x means changing A's local y, because the parent is turned by 90 degrees;
    // world y must stay 2.
    SetPositionX(a, 5.f, Space::World);
    EXPECT_THAT(a.Position(), IsNear(Vec3(5, 2, 0)));
    EXPECT_THROW(SetPositionY(a, 1.f, Space(7)), OutOfRangeError);
    SetGlobalScale(a, Vec3(1.f));
    // The parent's scale is divided out, giving 1/2 and 1/4; on z, where the parent's scale is 0,
    // the result is 1.
    EXPECT_THAT(a.LocalScale(), IsNear(Vec3(0.5f, 0.25f, 1.f)));

    // The returned list must include the inactive B and keep the order, since Reparent restores
    // the children from it.
    const auto children = DeparentChildren(root);
    EXPECT_EQ(GetPath(a), "/A");
    Reparent(root, children);
    EXPECT_EQ(GetPath(root.Child(1)), "/Root/B");
    EXPECT_THAT(a.Position(), IsNear(Vec3(5, 2, 0)));

    SetLayer(root, 3);
    EXPECT_EQ(Object("B").Layer(), 3);
    // With false the children are destroyed later: both still count here and are gone after the
    // next frame.
    ClearChildren(root, false);
    EXPECT_EQ(root.ChildCount(), 2);
    Step();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneExtensionsTest, ARectangleKeepsItsPlaceUnderANewPivot) {
    LoadObjects(R"([{"rect": {"size": [400, 200]}, "rotation": [0, 0, 30], "children": [
        {"name": "Box", "rect": {"inset": [0, 0, 0, 0]}, "rotation": [0, 0, 45], "scale": [2, 3]}, {"name": "Twin"}]}])");
    RectTransform &box = Object("Box").GetRectTransform(), &twin = Object("Twin").GetRectTransform();
    // The calls run from the inside out: left 10, bottom 20, right 30, top 40. From the parent's
    // 400 by 200 that leaves 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    SetTop(SetRight(SetBottom(SetLeft(box, 10), 20), 30), 40);
    EXPECT_THAT(box.GetRect().Size(), IsNear(Vec2(360, 140)));

    const auto corners = box.WorldCorners();
    // A pivot of (0, 1) is the upper left corner, so the position must jump to corners[1] while
    // the corners stay. The box's own turn and uneven scale make a plain unrotated offset come out
    // wrong.
    SetPivot(box, {0.f, 1.f});
    EXPECT_THAT(box.WorldCorners()[0], IsNear(corners[0]));
    EXPECT_THAT(box.Position(), IsNear(corners[1]));

    CopyFrom(twin, box);
    EXPECT_EQ(twin.GetRect(), box.GetRect());
    EXPECT_THAT(twin.Position(), IsNear(box.Position()));
}

TEST_F(SceneExtensionsTest, ACameraFitsItsWidthAndRefusesUnknownLayers) {
    using namespace CameraExtensions;
    LoadObjects(R"([{"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {"cullingMask": []}}}])");
    Camera& camera = Get<Camera>("Eye");

    // The value is half the visible width, so the point 3 units to the right sits on the right
    // edge, at 1.
    SetHorizontalOrthographicSize(camera, 3.f);
    EXPECT_THAT(GetNormalizedScreenPosition(camera, {3, 0, 0}), IsNear(Vec2(1.f, 0.5f)));
    camera.SetOrthographic(false);
    SetHorizontalFOV(camera, 90.f);
    // At 90 degrees the half width equals the distance. The right edge pixel at distance 4 is
    // therefore at x = 4, and z is -10 + 4 = -6.
    EXPECT_THAT(GetWorldPositionOnPlane(camera, {540, 480}, 4.f), IsNear(Vec3(4, 0, -6)));

    AddCulling(camera, "UI");
    AddCulling(camera, "Default");
    RemoveCulling(camera, "Default");
    EXPECT_THROW(AddCulling(camera, ""), ArgumentNullError);
    EXPECT_THROW(AddCulling(camera, "Nowhere"), ArgumentError);
    // Default was added and removed again and the two refused names changed nothing, so UI alone
    // remains.
    EXPECT_EQ(camera.CullingMask(), LayerMask().With(Layers::Get("UI")));
}

TEST_F(SceneExtensionsTest, ADampedTurnTakesTheShortWay) {
    Quat rotation;
    Vec4 velocity;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        // The velocity is carried from frame to frame by reference and has to outlive the loop.
        rotation = QuaternionExtensions::SmoothDamp(rotation, RotationZ(270.f), velocity, 0.2f);
        // 270 degrees is reached sooner as -90, where the turned x axis keeps a negative y; the
        // long way round would begin with a positive one.
        ASSERT_LT((rotation * Vec3(1, 0, 0)).y, 0.f);
    }
    EXPECT_THAT(Vec2(rotation * Vec3(1, 0, 0)), IsNear(VectorExtensions::Rotate({1, 0}, 270.f)));
}

TEST_F(SceneExtensionsTest, AReversedCurveMirrorsTheOriginal) {
    const Curve curve({{0.f, 0.f, 0.f, 3.f, 0.3f, 0.6f}, {0.5f, 2.f, 1.f, -1.f}, {2.f, 1.f, 0.5f, 0.f, 0.1f}});
    const Curve reversed = AnimationExtensions::Reverse(curve);
    // Steps of 0.125 are exact in binary, so the loop reaches 2 precisely and samples the keys at
    // both ends and in the middle.
    for (float time = 0.f; time <= 2.f; time += 0.125f)
        EXPECT_NEAR(reversed.Evaluate(time), curve.Evaluate(2.f - time), 1e-3f);
    EXPECT_THROW(AnimationExtensions::Reverse(Curve()), OutOfRangeError);
}

// Counts how often its state is entered.
struct Counter : StateMachineBehaviour {
    void OnStateEnter(Animator&) override { ++entered; }
    int entered = 0;
};

// Adds nothing to Counter but a type of its own, so that a lookup by the base class can be seen to
// fail.
struct SpecialCounter : Counter {};

TEST_F(SceneExtensionsTest, AnAnimatorsParametersResetByTypeAndItsBehavioursAreFoundByExactClass) {
    // The type has to be registered before an asset that names it can load.
    Registry::Current().AddAsset<SpecialCounter>();
    WriteAsset("Count.json", R"({"type": "SpecialCounter"})");
    WriteAsset("Machine.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "hit", "type": "Trigger"}, {"name": "health", "type": "Int", "default": 3}],
        "states": [{"name": "Idle", "transitions": [{"to": "Hurt", "when": "hit"}]},
                   {"name": "Hurt", "behaviours": ["Count"], "transitions": [{"to": "Idle", "when": "health"}]}]})");
    LoadObjects(R"([{"name": "Hero", "components": {"Animator": {"controller": "Machine"}}}])");
    Animator& animator = Get<Animator>("Hero");

    animator.Set("health", 0);
    animator.SetTrigger("hit");
    // Cancels the pending trigger before a frame has run, so the machine stays in Idle. Health
    // must stay at 0, because it is not a trigger.
    AnimationExtensions::Reset(animator, AnimatorParameterType::Trigger);
    Step(3);
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetTrigger("hit");
    Step(3);
    // Hurt is left as soon as health is not 0, so staying here also shows that the earlier reset
    // spared it.
    EXPECT_EQ(animator.StateName(), "Hurt");
    // Without a type every parameter returns to its default; health becomes 3 and opens the way
    // back to Idle.
    AnimationExtensions::Reset(animator);
    Step(3);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(AnimationExtensions::GetBehaviour<SpecialCounter>(animator).entered, 1);
    EXPECT_THROW(AnimationExtensions::GetBehaviour<Counter>(animator), InvalidOperationError);
}

}  // namespace
