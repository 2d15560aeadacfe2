/*
 * Checks how positions, rotations, scales and rectangles are worked out through a chain of
 * parents, in both directions. Each test loads a small tree, changes one link through a setter and
 * reads the results back without advancing a frame, so a value that is brought up to date only
 * once per frame would fail.
 */
#include "engine/core/Errors.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using TransformTest = Testing::EngineTest;

float Gap(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

TEST_F(TransformTest, WorldValuesFollowAncestorsAndSurviveReparenting) {
    LoadObjects(R"([{"name": "a", "position": [10, 0], "rotation": [0, 0, 90], "scale": [2, 2, 2],
                     "children": [{"name": "b", "position": [1, 0]}]}])");
    Transform &a = Object("a").GetTransform(), &b = Object("b").GetTransform();
    // The parent doubles (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and adds (10, 0).
    EXPECT_LT(Gap(b.Position(), {10, 2, 0}), 1e-5f);
    // A version counter of the child, which must change when only its ancestor moves.
    const auto version = b.WorldVersion();
    a.SetLocalPosition({0, 0, 0});
    EXPECT_NE(b.WorldVersion(), version);
    EXPECT_LT(Gap(b.InverseTransformPoint(b.TransformPoint({1, 2, 3})), {1, 2, 3}), 1e-5f);
    // `b` is a child of `a`, so this would close a loop.
    EXPECT_THROW(a.SetParent(b), ArgumentError);

    b.SetParent(nullptr);
    // Without a parent, the local values have to take over what the parent gave: its scale of 2,
    // its turn of 90 degrees and the place (0, 2) now that `a` is at the origin.
    EXPECT_LT(Gap(b.LocalPosition(), {0, 2, 0}) + Gap(b.LocalScale(), Vec3(2)), 1e-5f);
    EXPECT_NEAR(b.LocalEulerAngles().z, 90.f, 1e-3f);
}

TEST_F(TransformTest, PlacingUnderAFlattenedParentKeepsNumbersFinite) {
    LoadObjects(R"([{"scale": [2, 2, 0], "children": [{"children": [{"name": "c", "position": [0, 0, 5]}]}]}])");
    Transform& c = Object("c").GetTransform();
    c.SetPosition({4, 6, 1});
    // x and y are divided by the parent's scale: 4 / 2 and 6 / 2. For z that would divide by zero,
    // so the local value stays 5.
    EXPECT_EQ(c.LocalPosition(), Vec3(2, 3, 5));
}

TEST_F(TransformTest, RectanglesFollowTheirParentAtOnce) {
    LoadObjects(R"([{"name": "root", "rect": {"size": [400, 200]}, "children": [
        {"name": "fill", "rect": {"inset": [10, 20, 30, 40]}, "children": [
            {"name": "corner", "rect": {"anchor": [1, 1], "pivot": [1, 1], "position": [-5, -5], "size": [50, 50]}}]}]}])");
    RectTransform& corner = Object("corner").GetRectTransform();
    // The insets are left, bottom, right and top: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    EXPECT_EQ(Object("fill").GetRectTransform().GetRect().Size(), Vec2(360, 140));
    // Index 2 is the top right corner. The root is centred, so the fill ends at 200 - 30 = 170 and
    // 100 - 40 = 60, and the offset takes 5 from each.
    EXPECT_EQ(corner.WorldCorners()[2], Vec3(165, 55, 0));

    Object("root").GetRectTransform().SetSize(Axis::Horizontal, 600);
    // Half of 600 is 300, less 30 and 5. The height has not changed.
    EXPECT_EQ(corner.WorldCorners()[2], Vec3(265, 55, 0));
    corner.SetPosition({270, 60, 0});
    // (270, 60) is the fill's top right corner, where the anchor lies, so no offset remains.
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(0, 0));

    const auto copy = Instantiate(Object("fill"), Object("root").GetTransform());
    // The copy has the same parent and insets, so its child lands in the same place.
    EXPECT_EQ(copy->GetTransform().Child(0).Position(), corner.Position());
}

}  // namespace
