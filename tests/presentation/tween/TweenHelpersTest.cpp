/*
 * Runs slides, pops and shadow fades on one panel and checks where it stands and whether it is
 * active at chosen moments. A slide in starts outside the screen and ends at the panel's own
 * place; a slide out hides the panel, then puts it back there. That place has to survive when one
 * slide replaces another. Time advances through Step and RunFor, so waits are set slightly longer
 * than the tweens they cover.
 */
#include "engine/tween/Ease.h"
#include "engine/ui/Shadow.h"
#include "presentation/PresentationTest.h"
#include "presentation/tween/TweenPresets.h"
#include "support/UIAids.h"

namespace {

using namespace Engine;
using namespace Kestrune::TweenHelpers;
using namespace TweenExtensions;
using Direction = TweenScreenDirection;
using Testing::IsNear;

// Must match the panel's position in the scene text of LoadPanel.
const Vec2 PLACE(30.f, -40.f);

class TweenHelpersTest : public Testing::PresentationTest {
protected:
    // The pivot is off centre and the scale is 2, so both count in the distance to the edge: the
    // panel is 400 wide, with 100 to the left of its pivot and 300 to the right.
    RectTransform& LoadPanel(const std::string& canvas = "") {
        LoadObjects(R"([{"name": "Eye", "position": [3, 1, -10], "components": {"Camera": {}}},
            {"template": "ui/Canvas", "components": {"Canvas": {)" +
                    canvas + R"(}}, "children": [
            {"name": "Panel", "active": false, "rect": {"size": [200, 100], "pivot": [0.25, 1], "position": [30, -40]},
             "scale": [2, 2], "components": {"Image": {}, "Shadow": {"color": "#000000"}}}]}])");
        return Object("Panel").GetRectTransform();
    }
};

TEST_F(TweenHelpersTest, OutsideMeansJustBeyondTheScreensEdgeOnEitherKindOfCanvas) {
    for (const char* canvas : {"", R"("mode": "Camera", "camera": "Eye")"}) {
        RectTransform& panel = LoadPanel(canvas);
        // Asking for the outside position must not move the panel. The panel is then put there by
        // hand, the pixel of its trailing corner is read, and its place is restored for the next
        // direction.
        const auto trailingEdge = [&](Direction direction, Vec2 corner) {
            const Vec3 outside = GetOutOfScreenAnchoredPosition(panel, direction);
            EXPECT_EQ(panel.AnchoredPosition(), PLACE);
            panel.SetAnchoredPosition(outside);
            const Vec2 pixel = Testing::ScreenPointOf(panel.Object(), corner);
            panel.SetAnchoredPosition(PLACE);
            return pixel;
        };
        EXPECT_NEAR(trailingEdge(Direction::Left, {1, 0}).x, 0.f, 0.01f);
        EXPECT_NEAR(trailingEdge(Direction::Right, {0, 0}).x, 540.f, 0.01f);
        EXPECT_NEAR(trailingEdge(Direction::Up, {0, 0}).y, 960.f, 0.01f);
        EXPECT_NEAR(trailingEdge(Direction::Down, {0, 1}).y, 0.f, 0.01f);
    }
}

TEST_F(TweenHelpersTest, ASlideInShowsThePanelAndASlideOutHidesItAtItsPlace) {
    RectTransform& panel = LoadPanel();
    const Vec2 outside = GetOutOfScreenAnchoredPosition(panel, Direction::Left);
    DOMoveInScreen(panel, Direction::Left, 0.3f);
    // The panel jumps outside within the call itself, before a frame has run.
    EXPECT_EQ(panel.AnchoredPosition(), outside);
    RunFor(0.35);
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_EQ(panel.AnchoredPosition(), PLACE);

    // The last argument snaps the position to whole units, which the rounding check below relies
    // on.
    const Tween killed = DOMoveOutOfScreen(panel, Direction::Up, 0.3f, true);
    Step(5);
    killed.Kill();
    const Vec2 stopped = panel.AnchoredPosition();
    EXPECT_GT(stopped.y, PLACE.y);
    EXPECT_EQ(stopped, glm::round(stopped));

    TweenPresets::DOPreset_MoveOutOfScreen_InBack(panel, Direction::Up);
    RunFor(0.35);
    EXPECT_FALSE(panel.Object().ActiveSelf());
    // No slide was running when this one began, so the panel's place is now where the killed slide
    // left it, not PLACE.
    EXPECT_EQ(panel.AnchoredPosition(), stopped);
}

TEST_F(TweenHelpersTest, ASlideReplacesARunningOneAndStillEndsAtThePanelsOwnPlace) {
    RectTransform& panel = LoadPanel();
    for (const auto first : {DOMoveInScreen, DOMoveOutOfScreen}) {
        for (const auto second : {DOMoveInScreen, DOMoveOutOfScreen}) {
            // Default arguments don't carry over to function pointers, so all four are written
            // out.
            const Tween replaced = first(panel, Direction::Down, 1.f, false);
            Step(5);
            second(panel, Direction::Right, 0.2f, false);
            EXPECT_FALSE(replaced);
            // Waits longer than the first slide's full second, so a replaced slide that still ran
            // would show in the final position.
            RunFor(1.1);
            EXPECT_EQ(panel.AnchoredPosition(), PLACE);
            EXPECT_EQ(panel.Object().ActiveSelf(), second == DOMoveInScreen);
        }
    }
}

TEST_F(TweenHelpersTest, InASequenceThePanelLeavesOnlyWhenItsTurnComes) {
    RectTransform& panel = LoadPanel();
    // This variant puts off the jump outside until the sequence reaches it; at 0.4 seconds the
    // interval of 0.5 is still running.
    Sequence::Create(panel).AppendInterval(0.5f).Append(
        TweenPresets::DOPreset_MoveInScreen_OutBack_ForSequence(panel, Direction::Right));
    RunFor(0.4);
    EXPECT_EQ(panel.AnchoredPosition(), PLACE);
    ASSERT_TRUE(RunUntil([&] { return panel.Object().ActiveSelf(); }));
    EXPECT_GT(panel.AnchoredPosition().x, 400.f);
    RunFor(0.35);
    EXPECT_THAT(panel.AnchoredPosition(), IsNear(PLACE));
}

TEST_F(TweenHelpersTest, PopsAndShadowFades) {
    // The standard out-back ease with its usual overshoot of 1.70158: above 1 from about 37 % of its time on.
    const auto outBack = [](float t) {
        const float s = 1.70158f, u = t - 1.f;
        return 1.f + (s + 1.f) * u * u * u + s * u * u;
    };
    RectTransform& panel = LoadPanel();
    Shadow& shadow = Get<Shadow>("Panel");
    TweenPresets::DOPreset_ScaleUp_Elastic(panel);
    DOColor(shadow, Color::Red(), 0.3f).SetEase(Ease::OutBack);
    Step();
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_LT(panel.LocalScale().x, 0.5f);
    // A step is a sixtieth of a second, so the 0.3 second fade takes 18 steps and this is the
    // third. From black to red, the red channel equals the eased value, about 0.62.
    Step(2);
    EXPECT_NEAR(shadow.EffectColor().r, outBack(3.f / 18.f), 1e-3f);
    EXPECT_EQ(shadow.EffectColor().g, 0.f);
    // Past the target the blend is held at it, so the shadow never turns redder than red.
    Step(12);
    // At step 15 the ease gives about 1.03, so the next check does test the limit.
    ASSERT_GT(EvaluateEase(Ease::OutBack, 15.f / 18.f), 1.f) << "the ease overshoots then";
    EXPECT_EQ(shadow.EffectColor(), Color::Red());
    RunFor(0.45);
    // The pop ends at a scale of 1, not at the 2 the panel was loaded with.
    EXPECT_EQ(panel.LocalScale(), Vec3(1.f));

    TweenPresets::DOPreset_ScaleDown_InBack(panel);
    RunFor(0.35);
    EXPECT_FALSE(panel.Object().ActiveSelf());
}

}  // namespace
