/*
 * Checks the points, spacing and drawing of cubic Bezier curves. The points lie in one row of
 * anchor, control, control, anchor, so anchors have the indices divisible by three. An open curve
 * of n segments has 3n + 1 points; a closed one has 3n, as its last two controls lead back to
 * point 0.
 */
#include "ProceduralTest.h"
#include "procedural/bezier/BezierPath.h"

using namespace Engine;
using namespace Kestrune::Bezier;

namespace {

MATCHER_P(IsAt, point, "") {
    return glm::distance(arg, point) < 1e-4f;
}

// Extends the default curve from (-1, 0) to (1, 0) to the corners of a square around (0, 1), with
// anchors 0, 3, 6 and 9.
BezierCurve ThroughASquare() {
    BezierCurve curve;
    curve.SetAutoSetControlPoints(true);
    curve.AddAnchorPoint({1.f, 2.f, 0.f});
    curve.AddAnchorPoint({-1.f, 2.f, 0.f});
    return curve;
}

using Beziers = Testing::ProceduralTest;

TEST_F(Beziers, HandPlacedControlsFollowTheirAnchorAndStayInLine) {
    BezierCurve curve;
    curve.AddAnchorPoint({3.f, 0.f, 0.f});
    // Control 4 mirrors control 2 through anchor 3, and 5 is the middle of 4 and the new anchor:
    // (1.5 + 3) / 2 = 2.25.
    EXPECT_THAT(curve[4], IsAt(Vec3(1.5f, 0.5f, 0.f)));
    EXPECT_THAT(curve[5], IsAt(Vec3(2.25f, 0.25f, 0.f)));

    curve.MovePoint(3, {1.f, 1.f, 0.f});
    EXPECT_THAT(curve[2], IsAt(Vec3(0.5f, 0.5f, 0.f)));
    curve.MovePoint(2, {-4.f, 1.f, 0.f});
    // The partner swings to the opposite side of the anchor but keeps its own distance, here the
    // root of 0.5.
    EXPECT_THAT(curve[4], IsAt(Vec3(1.f + std::sqrt(0.5f), 1.f, 0.f)));

    // Closing adds controls 7 and 8; 8 pairs with control 1 across the seam at anchor 0.
    curve.SetIsClosed(true);
    EXPECT_THAT(curve[8], IsAt(Vec3(-1.5f, -0.5f, 0.f)));
    curve.MovePoint(8, {-1.f, -3.f, 0.f});
    EXPECT_THAT(curve[1], IsAt(Vec3(-1.f, std::sqrt(0.5f), 0.f)));
}

TEST_F(Beziers, AutomaticControlsMakeASmoothLoopAndCannotBeMoved) {
    BezierCurve curve = ThroughASquare();
    EXPECT_THAT(curve[1], IsAt((curve[0] + curve[2]) / 2.f));
    curve.SetIsClosed(true);
    // Must be ignored, or it would break the symmetry checked next: a quarter turn about the
    // centre takes a point to the one three places on.
    curve.MovePoint(1, Vec3(9.f));
    const Vec3 middle{0.f, 1.f, 0.f};
    for (int i = 0; i < 12; ++i)
        EXPECT_THAT(curve[curve.LoopIndex(i + 3)], IsAt(middle + RotationZ(90.f) * (curve[i] - middle))) << i;

    const BezierCurve before = curve;
    curve.MovePoint(0, {-3.f, -1.f, 0.f});
    // A control depends on its anchor and that anchor's two neighbours. Anchor 0 is next to 3 and
    // 9, while 5 and 7 belong to anchor 6.
    for (const int control : {1, 2, 4, 8, 10, 11}) EXPECT_NE(curve[control], before[control]) << control;
    for (const int control : {5, 7}) EXPECT_EQ(curve[control], before[control]) << control;
}

TEST_F(Beziers, AnchorsComeAndGoWithTheirControlsDownToTheSmallestCurve) {
    BezierCurve curve = ThroughASquare();
    curve.SplitSegment({0.f, -1.f, 0.f}, 0);
    EXPECT_EQ(curve[3], Vec3(0.f, -1.f, 0.f));
    curve.DeleteAnchorPoint(3);
    curve.DeleteAnchorPoint(9);
    curve.DeleteAnchorPoint(0);
    // Changes nothing, as an open curve keeps one segment of four points.
    curve.DeleteAnchorPoint(0);
    ASSERT_EQ(curve.NumPoints(), 4);
    EXPECT_EQ(curve[0], Vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(curve[3], Vec3(1.f, 2.f, 0.f));

    curve.SetIsClosed(true);
    curve.AddAnchorPoint({5.f, 5.f, 0.f});
    EXPECT_EQ(curve[6], Vec3(5.f, 5.f, 0.f));
    const Vec3 arrivingControl = curve[2];
    curve.DeleteAnchorPoint(0);
    curve.DeleteAnchorPoint(0);
    ASSERT_EQ(curve.NumPoints(), 6);
    // The control that led to the old second anchor now leads to the first, so it moves to the
    // end. The second deletion did nothing: a closed curve keeps two segments.
    EXPECT_EQ(curve[5], arrivingControl);
    EXPECT_THROW(curve.DeleteAnchorPoint(1), OutOfRangeError);
    EXPECT_THROW(curve.SplitSegment({}, 2), OutOfRangeError);
}

TEST_F(Beziers, PointsAreEvenlySpacedOverAllSegments) {
    BezierCurve curve = ThroughASquare();
    const std::vector<Vec3> points = curve.CalculateEvenlySpacedPoints(0.2f, 30.f);
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(glm::distance(points[i - 1], points[i]), 0.2f, 0.005f);
    EXPECT_LT(glm::distance(points.back(), curve[9]), 0.2f);
    EXPECT_EQ(curve.CalculateEvenlySpacedPoints(99.f, 10.f), std::vector{curve[0]});
    EXPECT_EQ(curve.CalculateEvenlySpacedPointsInSegment(1).front(), curve[3]);
    EXPECT_THROW(curve.CalculateEvenlySpacedPoints(0.f, 10.f), ArgumentError);
    EXPECT_THROW(curve.CalculateEvenlySpacedPoints(1.f, -1.f), ArgumentError);
    for (int anchor = 0; anchor <= 3; ++anchor)
        EXPECT_THAT(curve.EvaluateBezier(anchor / 3.f), IsAt(curve[3 * anchor]));

    const std::vector<Vec3> path{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    // An open path clamps the distance to its ends; a closed one wraps it, 7 - 4 = 3, which is one
    // unit up the second side.
    EXPECT_THAT(curve.GetPointAtDistance(path, 4.f, -1.f), IsAt(path[0]));
    EXPECT_THAT(curve.GetPointAtDistance(path, 4.f, 7.f), IsAt(path[2]));
    curve.SetIsClosed(true);
    EXPECT_THAT(curve.GetPointAtDistance(path, 4.f, 7.f), IsAt(Vec3(2, 1, 0)));
}

TEST_F(Beziers, ALocalPathAndItsCopyDrawTheirLinesWhereTheirObjectsStand) {
    BezierPath& path = LoadSubject<BezierPath>(
        R"("BezierPath": {"m_UseWorldSpace": false, "m_BezierRenderer": {"m_ShowRenderer": true}})");
    const auto copy = Instantiate(Object("Subject"), {0.f, 5.f, 0.f}, Quat())->GetComponent<BezierPath>();
    Step();
    EXPECT_THAT(path.Renderer().Line()->Positions().back(), IsAt(Vec3(1.f, 0.f, 0.f)));
    EXPECT_THAT(copy->Renderer().Line()->Positions().back(), IsAt(Vec3(1.f, 5.f, 0.f)));
    // The split point is given in world space; the copy stands at height 5, so 1 is stored.
    copy->SplitSegment({0.f, 6.f, 0.f}, 0);
    EXPECT_THAT(copy->Curve()[3], IsAt(Vec3(0.f, 1.f, 0.f)));

    path.Renderer().SetShowRenderer(false);
    EXPECT_FALSE(path.GetComponent<LineRenderer>());
    EXPECT_THROW(LoadSubject<BezierPath>(R"("BezierPath": {"m_BezierCurve": {"m_IsClosed": true}})"), AssetError);
}

}  // namespace
