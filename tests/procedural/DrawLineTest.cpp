/*
 * Drives a drawing pad with simulated touches and checks the lines it leaves. Load sets up the
 * camera, the screen region, a ball and the pad; lines become children of the pad, so counting
 * children counts lines. Stroke turns the current line's points back into touched pixels.
 */
#include "ProceduralTest.h"
#include "procedural/line/DrawLine.h"

using namespace Engine;
using Kestrune::DrawLine::DrawLine;

namespace {

/// 100 pixels to a unit, with the origin at (270, 480). Only the lower 600 pixels draw.
class DrawnLines : public Testing::ProceduralTest {
protected:
    void Load(std::string_view options) {
        // Written before the scene is loaded, since the pad refers to it as "@Line".
        WriteAsset("Line.json", R"({"components": {"LineRenderer": {}, "EdgeCollider2D": {}}})");
        // The ball starts inactive so that it cannot fall before there is a line.
        LoadObjects(fmt::format(R"([
            {{"position": [0, 0, -10], "components": {{"Camera": {{"orthographicSize": 4.8}}}}}},
            {{"rect": {{}}, "components": {{"Canvas": {{}}}}, "children": [{{"name": "Region", "rect": {{"inset": [0, 0, 0, 360]}}}}]}},
            {{"name": "Ball", "active": false, "position": [0, 2], "components": {{"Rigidbody2D": {{}}, "CircleCollider2D": {{}}}}}},
            {{"name": "Pad", "position": [3, 3], "components": {{"DrawLine": {{"m_LineTemplate": "@Line", "m_ScreenRegion": "Region", {}}}}}}}])",
                                options));
        Step();
    }

    static int LineCount() { return Object("Pad").GetTransform().ChildCount(); }
    static std::vector<Vec2> Stroke() {
        std::vector<Vec2> pixels;
        for (Vec3 point : Get<DrawLine>("Pad").GetCurrentLine()->GetComponent<LineRenderer>()->Positions()) {
            pixels.push_back(glm::round(Vec2(point) * 100.f) + Vec2(270.f, 480.f));
        }
        return pixels;
    }
};

TEST_F(DrawnLines, ALineStopsAFallingBodyUntilItIsCleared) {
    Load(R"("m_Use2DCollider": true)");
    Tap({50, 50});
    Drag({70, 380}, {470, 380});
    Object("Ball").SetActive(true);
    RunFor(2.0);
    // Pixel row 380 is at (380 - 480) / 100 = -1, and the ball's radius of 0.5 rests on that.
    EXPECT_NEAR(Object("Ball").GetTransform().Position().y, -0.5f, 0.05f);
    EXPECT_EQ(LineCount(), 2);

    Get<DrawLine>("Pad").Clear();
    RunFor(1.0);
    EXPECT_LT(Object("Ball").GetTransform().Position().y, -3.f);
}

TEST_F(DrawnLines, OneFingerDrawsInsideTheRegionInStepsThatAreLongEnough) {
    Load(R"("m_EraseOnNewDraw": true)");
    Tap({100, 700});
    EXPECT_EQ(LineCount(), 0);
    Tap({10, 10});
    Press({100, 100});
    MoveTo({105, 100});
    Press({300, 300}, 1);
    MoveTo({400, 300}, 1);
    Release({400, 300}, 1);
    MoveTo({100, 700});
    MoveTo({200, 500});
    // A press enters its point twice. The step of 5 pixels is too short, the second finger is
    // ignored, and (100, 700) lies outside the region.
    EXPECT_EQ(Stroke(), (std::vector<Vec2>{{100, 100}, {100, 100}, {200, 500}}));
    EXPECT_EQ(LineCount(), 1);
}

TEST_F(DrawnLines, ErasingOnReleaseOrInTheMiddleOfAStrokeLeavesNothing) {
    Load(R"("m_EraseOnRelease": true)");
    Drag({100, 100}, {300, 300});
    EXPECT_EQ(LineCount(), 0);
    Press({100, 100});
    Get<DrawLine>("Pad").Clear();
    // These moves belong to a stroke whose line is gone; they must not begin another.
    MoveTo({200, 100});
    MoveTo({300, 100});
    EXPECT_EQ(LineCount(), 0);
}

}  // namespace
