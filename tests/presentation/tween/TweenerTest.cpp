/*
 * Checks how a Tweener moves, scales, turns, colours and fills a child object, and how it starts,
 * stops and is waited for. A test builds its scene from JSON through Load, lets simulated time
 * pass with Step or RunFor, and reads the object back by name. Without m_Duration a run takes half
 * a second, so 0.25 s is its middle and 0.6 s lies past its end. The parent's scale of 2 makes
 * local and global distances differ.
 */
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/PresentationTest.h"
#include "presentation/tween/TweenerExtensions.h"
#include "support/Pixels.h"

namespace {

using namespace Engine;
using namespace Kestrune::Tweeners;
using Testing::IsColor;
using Testing::IsNear;

class TweenerTest : public Testing::PresentationTest {
protected:
    /// `components` and `object` are further members, each with its comma.
    Tweener& Load(const std::string& fields, const std::string& components = "", const std::string& object = "") {
        // The optional pieces are pasted in front of existing keys, hence their trailing commas;
        // `fields` goes last into the Tweener's braces and needs none.
        LoadObjects(R"([{"name": "Parent", "scale": [2, 2, 2], "children": [{"name": "It", )" + object +
                    R"("components": {)" + components + R"("Tweener": {)" + fields + "}}}]}]");
        return Get<Tweener>("It");
    }

    static Transform& It() { return Object("It").GetTransform(); }
};

TEST_F(TweenerTest, ReplaysOfARelativeMoveAddUpOnlyWithoutTheReset) {
    // The move of 2 is local, so the parent doubles it to 4 in the world. Without the reset a play
    // starts where the last one ended: 3 * 2 * 2 = 12. In global space the parent's scale does not
    // count.
    for (const auto& [fields, height] : {std::pair("", 4.f), std::pair(R"(, "m_ResetValueOnStart": false)", 12.f),
                                         std::pair(R"(, "m_SpaceType": "Global")", 2.f)}) {
        Tweener& tweener =
            Load(R"("m_AutoStart": "Manual", "m_Axis": [0, 1, 0], "m_Amplitude": 2)" + std::string(fields));
        for (int run = 0; run < 3; ++run) {
            tweener.Play();
            RunFor(0.6);
        }
        EXPECT_THAT(It().Position(), IsNear(Vec3(0, height, 0))) << fields;
    }
}

TEST_F(TweenerTest, TheStartValueShowsDuringTheDelayWhenAskedAndReverseRunsBackToIt) {
    for (const bool early : {true, false}) {
        Tweener& tweener = Load(R"("m_AnimationType": "Scale", "m_SpecifyStartEndValues": true, "m_Axis": [4, 4, 4],
                                   "m_DelayOnStart": 1, "m_ResetValueBeforeDelay": )" +
                                std::string(early ? "true" : "false"));
        RunFor(0.9);
        // Still within the delay of 1 s: either the start value 0 shows already, or the object's
        // own scale of 1.
        EXPECT_EQ(It().LocalScale().x, early ? 0.f : 1.f);
        RunFor(0.35);
        EXPECT_NEAR(It().LocalScale().x, 2.f, 0.3f);

        // The reverse run has to start at once, so the delay goes first. It begins at the end
        // value although the forward run was cut off halfway: three steps take it a tenth of the
        // way from 4 to 0, to 3.6.
        tweener.SetDelayOnStart(0.f);
        tweener.PlayReverse();
        Step(3);
        EXPECT_NEAR(It().LocalScale().x, 3.6f, 0.01f);
        RunFor(0.5);
        EXPECT_EQ(It().LocalScale().x, 0.f);
    }
}

TEST_F(TweenerTest, MessagesStartAndStopIt) {
    Tweener& tweener = Load(R"("m_AutoStart": "OnShow", "m_AutoStop": "OnHide", "m_ResetValueOnKill": true)");
    Step(5);
    EXPECT_FALSE(tweener.IsPlaying());

    BroadcastMessage(Object("Parent"), "OnShow");
    Step(15);
    tweener.Pause();
    Step(15);
    // The 15 steps before the pause make half a run; the 15 after it must add nothing.
    EXPECT_THAT(It().LocalPosition(), IsNear(Vec3(0.5f)));
    tweener.Resume();
    EXPECT_TRUE(tweener.IsPlaying());
    BroadcastMessage(Object("Parent"), "OnHide");
    // No step lies in between: the stop itself puts the start value back.
    EXPECT_EQ(It().LocalPosition(), Vec3(0.f));

    tweener.SetDelayOnStart(0.2f);
    // A stop during the delay must cancel the start. If it were still pending after 0.2 s, the
    // tween would be in mid-run at 0.4 s and count as playing.
    BroadcastMessage(Object("Parent"), "OnShow");
    BroadcastMessage(Object("Parent"), "OnHide");
    RunFor(0.4);
    EXPECT_FALSE(tweener.IsPlaying());
}

TEST_F(TweenerTest, AnEndlessTurnRunsOnUnscaledTimeWhileItsObjectIsOn) {
    Tweener& tweener = Load(R"("m_AnimationType": "Rotate", "m_Axis": [0, 0, 1], "m_Amplitude": 40, "m_LoopCount": -1,
        "m_LoopType": "Incremental", "m_DelayBetweenLoops": 0.5, "m_IndependentTimeScale": true,
        "m_AutoStart": "WhenEnabled", "m_AutoStop": "WhenDisabled")");
    Time::SetScale(0.f);
    RunFor(2.25);
    // A turn of 0.5 s and a wait of 0.5 s make a cycle of 1 s. Two cycles give 80 degrees, and the
    // remaining 0.25 s half of the next 40: 100.
    EXPECT_NEAR(It().LocalEulerAngles().z, 100.f, 0.1f);

    Object("It").SetActive(false);
    EXPECT_FALSE(tweener.IsPlaying());
    Object("It").SetActive(true);
    RunFor(0.25);
    // Switching the object on starts afresh from 0 and does not go on from 100.
    EXPECT_NEAR(It().LocalEulerAngles().z, 20.f, 0.1f);
}

TEST_F(TweenerTest, AColourGoesToWhateverTheObjectHasToColour) {
    const std::string toRed =
        R"("m_AnimationType": "Color", "m_TargetColor": "#ff000000", "m_ColorProperty": "_Color")";
    const auto halfway = [&](const std::string& fields, const std::string& components) {
        Load(fields, components, R"("rect": {}, )");
        RunFor(0.25);
    };
    // Halfway from opaque white to red with alpha 0: red stays, the other three channels are down
    // to a half.
    const Color pink(1.f, 0.5f, 0.5f, 0.5f);

    halfway(toRed, R"("CanvasGroup": {}, "Image": {}, )");
    EXPECT_THAT(Color32(Get<Image>("It").GetColor()), IsColor(pink));
    // With both components present the image takes the colour. The group must stay out of it, or
    // the object would fade twice.
    EXPECT_EQ(Get<CanvasGroup>("It").Alpha(), 1.f);

    halfway(toRed, R"("CanvasGroup": {}, )");
    EXPECT_NEAR(Get<CanvasGroup>("It").Alpha(), 0.5f, 0.01f);

    halfway(toRed, R"("MeshRenderer": {"material": "materials/default"}, )");
    EXPECT_THAT(Color32(Get<MeshRenderer>("It").SharedMaterial()->GetColor()), IsColor(pink));
    // The renderer shows the new colour while the default material stays white, so the tween must
    // not write to the shared default.
    EXPECT_EQ(Material::Default().GetColor(), Color::White());

    halfway(R"("m_AnimationType": "Gradient")", R"("SpriteRenderer": {"color": "#00ff00"}, )");
    EXPECT_THAT(Color32(Get<SpriteRenderer>("It").GetColor()), IsColor({128, 128, 128}));
    Get<Tweener>("It").ResetValues();
    EXPECT_EQ(Get<SpriteRenderer>("It").GetColor(), Color::Green());

    halfway(R"("m_AnimationType": "Fill", "m_SpecifyStartEndValues": true, "m_StartFloat": 0.2, "m_Amplitude": 0.6)",
            R"("Image": {}, )");
    // The amplitude is the end value here, not a distance: the middle of 0.2 and 0.6 is 0.4, where
    // a distance would give 0.5.
    EXPECT_NEAR(Get<Image>("It").FillAmount(), 0.4f, 0.01f);
}

TEST_F(TweenerTest, NothingToAnimateIsAnErrorThatNamesTheObject) {
    Load(R"("m_AnimationType": "Color")");
    // A CanvasGroup will do for a colour, which can use its alpha, but not for a gradient.
    Load(R"("m_AnimationType": "Gradient")", R"("CanvasGroup": {}, )");
    Load(R"("m_AnimationType": "Fill")");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("[Tweener] Could not find a color property on object It",
                                     "[Tweener] Could not find a gradient-applyable color property on object It",
                                     "[Tweener] Could not find an image component on object It"));
}

TEST_F(TweenerTest, TheFigureEightCrossesItsStartAndEndsThere) {
    for (const bool reversed : {false, true}) {
        Load(R"("m_AnimationType": "Path", "m_PredefinedPath": "Infinite8Loop", "m_Amplitude": 100, "m_Duration": 2,
                "m_ReversePath": )" +
                 std::string(reversed ? "true" : "false"),
             "", R"("rect": {"position": [10, 20]}, )");
        // One stop per quarter of the 2 s path. A lobe reaches twice the amplitude, so x goes
        // through -190, 10, 210 and 10; reversing swaps the lobes.
        for (const float side : {reversed ? 1.f : -1.f, 0.f, reversed ? -1.f : 1.f, 0.f}) {
            RunFor(0.5);
            EXPECT_THAT(Object("It").GetRectTransform().AnchoredPosition(), IsNear(Vec2(10 + 200 * side, 20)));
        }
    }
}

TEST_F(TweenerTest, WaitingSkipsEndlessTweenersAndSurvivesDestroyedOnes) {
    using namespace TweenerExtensions;
    Load(R"("m_TweenName": "short")", R"("Tweener#a": {"m_TweenName": "endless", "m_LoopCount": -1},
                                         "Tweener#b": {"m_TweenName": "long", "m_Duration": 9}, )");
    // GetTweener looks at the object itself, GetTweenerInChildren also below it.
    EXPECT_FALSE(GetTweener(Object("Parent"), "short"));
    const Ref<Tweener> finite = GetTweenerInChildren(Object("Parent"), "short"),
                       doomed = GetTweener(Object("It"), "long");

    Component& host = Object("Parent").GetTransform();
    const RoutineHandle both = host.StartRoutine(WaitForCompletion({GetTweener(Object("It"), "endless"), finite}));
    const RoutineHandle one = host.StartRoutine(doomed->WaitForCompletion());
    // Just short of the half second that "short" takes, so both waits are still open. Then the
    // first ends although "endless" runs on, and the second because its tweener is gone, long
    // before its 9 s.
    RunFor(0.45);
    EXPECT_TRUE(both && one);
    Destroy(doomed);
    RunFor(0.1);
    EXPECT_FALSE(both || one);
}

}  // namespace
