/*
 * Runs tweens frame by frame with a fixed frame time, so that each position and callback can be
 * worked out from the number of steps. Most tests move one shared Transform and collect the names
 * of callbacks in a list, whose order is then compared. A Tween is a handle that turns false once
 * its tween has finished or been killed. Start values are read when a tween begins to play, not
 * when it is made, which several tests depend on.
 */
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Start();
        // Twenty steps make one second; the frame counts below rest on this.
        m_FrameTime = 0.05;
        m_Transform = SceneObject::Create("Mover")->GetTransform();
    }

    // Linear, so that the distance covered is in proportion to the time passed.
    Tween SlideTo(float x, float duration) { return TweenMoveX(m_Transform, x, duration).SetEase(Ease::Linear); }
    float X() const { return m_Transform->Position().x; }
    Tween::Callback Note(std::string what) {
        return [this, what] { m_Notes.push_back(what); };
    }

    Ref<Transform> m_Transform;
    std::vector<std::string> m_Notes;
};

TEST_F(TweenTest, EasesFollowTheStandardCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::OutBack, 0.5f, 1.0877f},   {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::InExpo, 0.f, 0.f},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(EvaluateEase(ease, t), expected, 1e-3f) << EnumName(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndThePlayCallbackAndEndsExactly) {
    // After 9 steps, at 0.45 s, the delay still runs. At 1.0 s the tween is halfway, where the
    // default ease has covered 0.75 of the 8 units from 2.1. The end must be exactly 10.1, not a
    // rounded sum of start and distance.
    const Tween tween = TweenMoveX(m_Transform, 10.1f, 1.f).SetDelay(0.5f);
    tween.OnPlay([this] { m_Transform->SetPosition({2.1f, 0.f, 0.f}); });
    Step(9);
    EXPECT_EQ(X(), 0.f);
    Step(11);
    EXPECT_NEAR(X(), 2.1f + 8.f * 0.75f, 1e-4f);
    Step(10);
    EXPECT_EQ(X(), 10.1f);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, CallbacksAddUpAndSurviveEachOthersErrors) {
    const auto gone = SceneObject::Create("Gone");
    SlideTo(1.f, 0.1f)
        .OnKill(Note("kill"))
        .OnComplete(Note("first"))
        .OnComplete([] { throw Error("broken"); })
        .OnComplete(gone, Note("orphan"))
        .OnComplete(Note("second"))
        .OnUpdate(Note("update"))
        .OnPlay(Note("play"));
    // The orphan callback is bound to this object and must be skipped once it is gone. The one
    // that throws must not stop those after it; its error is reported instead. Two updates fit the
    // 0.1 s, and kill comes last although it was added first.
    DestroyImmediate(gone);
    Step(5);
    EXPECT_THAT(m_Notes, ElementsAre("play", "update", "update", "first", "second", "kill"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUpAloneAndInASequence) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1.f, 4.f}, {LoopType::Yoyo, 3.f, 0.f}, {LoopType::Incremental, 5.f, 8.f}};
    for (const bool inSequence : {false, true}) {
        for (const auto& [type, inSecondLoop, atEnd] : cases) {
            m_Transform->SetPosition({});
            Tween tween = SlideTo(4.f, 1.f);
            // The loops set below then apply to the sequence, and its part has to be replayed with
            // the same outcome.
            if (inSequence) tween = Sequence::Create(m_Transform).Append(tween);
            tween.SetLoops(2, type);
            // At 1.25 s the second loop is a quarter done: Restart is at 1, Yoyo on its way back
            // at 4 - 1 = 3, and Incremental at 4 + 1 = 5.
            Step(25);
            EXPECT_NEAR(X(), inSecondLoop, 1e-4f) << EnumName(type) << inSequence;
            Step(15);
            EXPECT_EQ(X(), atEnd) << EnumName(type) << inSequence;
            EXPECT_FALSE(tween);
        }
    }
}

TEST_F(TweenTest, ASequencePlaysEveryPartInOrderEvenWithinOneFrame) {
    // The first slide is made while x is 0 but must start from the -4 that the callback sets, so
    // the first frame, halfway, shows 0. The third frame reaches 0.15 s and has to run everything
    // due from 0.11 to 0.13 s, in order.
    Sequence::Create(m_Transform)
        .AppendCallback([this] {
            m_Transform->SetPosition({-4.f, 0.f, 0.f});
        })
        .Append(SlideTo(4.f, 0.1f).OnComplete(Note("out")))
        .Join(TweenScale(m_Transform, 2.f, 0.11f).OnComplete(Note("grown")))
        .AppendInterval(0.01f)
        .AppendCallback(Note("turn"))
        .Append(SlideTo(1.f, 0.01f).OnComplete(Note("back")))
        .OnComplete(Note("done"));
    Step();
    EXPECT_NEAR(X(), 0.f, 1e-4f);
    Step(2);
    EXPECT_THAT(m_Notes, ElementsAre("out", "grown", "turn", "back", "done"));
    EXPECT_EQ(X(), 1.f);
}

TEST_F(TweenTest, AtTheGamesFrameRateEachPartStartsAndEndsOnTheFrameThatReachesItsTime) {
    m_FrameTime = 1.0 / 60.0;
    int frame = 0;
    const auto noteFrame = [&](const char* what) {
        // The frame is captured by reference and read when the callback runs, not when it is made.
        return [&, what] { m_Notes.push_back(fmt::format("{} {}", frame, what)); };
    };
    const auto mover = [](const char* name) -> Ref<Transform> { return SceneObject::Create(name)->GetTransform(); };
    const Ref<Transform> plain = mover("Plain"), delayed = mover("Delayed"), looped = mover("Looped"),
                         sequenced = mover("Sequenced");
    TweenMoveX(plain, 1.f, 0.5f).SetEase(Ease::Linear).OnComplete(noteFrame("plain ends"));
    TweenMoveX(delayed, 1.f, 0.2f)
        .SetDelay(0.3f)
        .OnPlay(noteFrame("delayed starts"))
        .OnComplete(noteFrame("delayed ends"));
    TweenMoveX(looped, 1.f, 0.1f).SetLoops(3).OnComplete(noteFrame("looped ends"));
    Sequence::Create(sequenced)
        .Append(TweenMoveX(sequenced, 1.f, 0.25f).SetEase(Ease::Linear).OnComplete(noteFrame("first part ends")))
        .AppendCallback(noteFrame("callback"))
        .Append(TweenLocalMoveY(sequenced, 1.f, 0.25f).OnPlay(noteFrame("second part starts")))
        .OnComplete(noteFrame("sequence ends"));

    // At 60 frames a second, 0.25 s ends with frame 15, 0.1 s times 3 and 0.3 s with frame 18, 0.5 s with frame 30.
    for (frame = 1; frame <= 30; ++frame) {
        Step();
        if (frame == 14) {
            // Frame 14 is 14/60 s into a part of 15/60 s, and the part that moves y has not begun.
            EXPECT_NEAR(sequenced->Position().x, 14.f / 15.f, 1e-4f);
            EXPECT_EQ(sequenced->Position().y, 0.f);
        }
        if (frame == 29) {
            EXPECT_NEAR(plain->Position().x, 29.f / 30.f, 1e-4f);
        }
    }
    // Accumulated rounding must not push an end into the next frame. Within one frame the tweens
    // report in the order they were made.
    EXPECT_THAT(m_Notes, ElementsAre("15 first part ends", "15 callback", "15 second part starts", "18 delayed starts",
                                     "18 looped ends", "30 plain ends", "30 delayed ends", "30 sequence ends"));
    EXPECT_EQ(plain->Position().x, 1.f);
    EXPECT_EQ(sequenced->Position(), Vec3(1.f, 1.f, 0.f));
}

TEST_F(TweenTest, EndsWhereItStandsWhenKilledAndSilentlyWithItsTarget) {
    SlideTo(10.f, 1.f).SetId("slide").OnComplete(Note("complete")).OnKill(Note("killed"));
    const Tween scale = TweenScale(m_Transform, 2.f, 1.f);
    Step(10);
    KillTweensById("slide");
    Step();
    // Halfway to 10 when killed, and still there a step later.
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    EXPECT_TRUE(scale);
    KillTweens(m_Transform);
    EXPECT_FALSE(IsTweening(m_Transform));

    const Tween endless = SlideTo(0.f, 1.f).SetLoops(-1).OnKill(Note("dangling"));
    // The target dies inside its own tween's update. That must end the endless tween without
    // calling OnKill, so "dangling" never shows up.
    endless.OnUpdate([this] { DestroyImmediate(m_Transform->Object()); });
    Step(3);
    EXPECT_FALSE(endless);
    EXPECT_THAT(m_Notes, ElementsAre("killed"));
}

TEST_F(TweenTest, OnlyAnUnscaledTweenThatIsNotPausedRunsWhileTimeStands) {
    Time::SetScale(0.f);
    SlideTo(1.f, 0.1f);
    const Tween scale = TweenScale(m_Transform, 2.f, 0.1f).SetUnscaled();
    scale.Pause();
    // Four frames are twice the tween's length, so the scale stays at 1 just because of the pause.
    Step(4);
    EXPECT_EQ(m_Transform->LocalScale().x, 1.f);
    scale.Play();
    Step(2);
    EXPECT_EQ(m_Transform->LocalScale().x, 2.f);
    EXPECT_EQ(X(), 0.f);
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended.
Routine Co_After(Tween tween, Tween::Callback then) {
    co_await tween;
    then();
}

TEST_F(TweenTest, ARoutineWaitsForIt) {
    m_Transform->StartRoutine(Co_After(SlideTo(1.f, 0.5f), Note("after")));
    Step(9);
    EXPECT_TRUE(m_Notes.empty());
    Step(2);
    EXPECT_THAT(m_Notes, ElementsAre("after"));
}

TEST_F(TweenTest, BlendableTweensAddUpAndRotationsTakeTheShortWay) {
    SlideTo(3.f, 0.5f).SetBlendable();
    // Adds nothing, as it goes from 0 to 0, but without blending it could hold x at 0. The
    // rotations add up too: 30 - 20 = 10, although the second ends earlier.
    SlideTo(0.f, 0.5f).From(0.f).SetBlendable();
    TweenBlendableRotateBy(m_Transform, {0.f, 0.f, 30.f}, 0.5f);
    TweenBlendableLocalRotateBy(m_Transform, {0.f, 0.f, -20.f}, 0.3f);
    Step(10);
    EXPECT_NEAR(X(), 3.f, 1e-4f);
    EXPECT_NEAR(m_Transform->EulerAngles().z, 10.f, 1e-2f);

    // From 10 to 270 degrees the short way is 100 back, not 260 forward. The curve's span of 2 is
    // stretched over the tween's 1 s, so halfway gives 0.5 and 10 - 50 = -40, which is 320.
    TweenRotate(m_Transform, {0.f, 0.f, 270.f}, 1.f).SetEase(Curve::Linear(0.f, 0.f, 2.f, 1.f));
    Step(10);
    EXPECT_NEAR(m_Transform->EulerAngles().z, 320.f, 1e-2f);
}

TEST_F(TweenTest, PathsRunAtAnEvenSpeedThroughTheirPoints) {
    // The path starts where the object stands, at the origin. The linear one is 1 + 3 = 4 long, so
    // halfway lies 1 up its second leg. For the Bezier the points are two controls and the end,
    // giving a height of 0.75 * 4 = 3 in the middle.
    const std::tuple<PathType, std::vector<Vec3>, Vec3> cases[] = {
        {PathType::Linear, {{1.f, 0.f, 0.f}, {1.f, 3.f, 0.f}}, {1.f, 1.f, 0.f}},
        {PathType::CatmullRom, {{1.f, 1.f, 0.f}, {2.f, 0.f, 0.f}}, {1.f, 1.f, 0.f}},
        {PathType::CubicBezier, {{0.f, 4.f, 0.f}, {2.f, 4.f, 0.f}, {2.f, 0.f, 0.f}}, {1.f, 3.f, 0.f}},
    };
    for (const auto& [type, points, halfway] : cases) {
        m_Transform->SetPosition({});
        TweenPath(m_Transform, points, 1.f, type).SetEase(Ease::Linear);
        Step(10);
        EXPECT_LT(glm::distance(m_Transform->Position(), halfway), 1e-3f) << EnumName(type);
        Step(10);
        EXPECT_EQ(m_Transform->Position(), points.back());
    }
}

TEST_F(TweenTest, PunchAndShakeLeaveTheScaleAsItWas) {
    m_Transform->SetLocalScale(2.f);
    TweenPunchScale(m_Transform, Vec3(0.5f), 0.3f);
    Step(2);
    EXPECT_NEAR(m_Transform->LocalScale().x, 2.5f, 1e-3f);
    Step(4);
    TweenShakeScale(m_Transform, 1.f, 0.05f);
    Step(2);
    // The direction of a shake is left open; its distance from the resting scale is what is
    // checked.
    EXPECT_NEAR(glm::distance(m_Transform->LocalScale(), Vec3(2.f)), 0.05f, 1e-3f);
    Step(18);
    EXPECT_EQ(m_Transform->LocalScale(), Vec3(2.f));
}

}  // namespace
}  // namespace Engine
