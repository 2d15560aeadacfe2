/*
 * Feeds the control hub with injected pointers or with direct notifications, and compares what a
 * recording listener heard with an exact list. Direct notifications carry their own times, so the
 * gesture tests do not depend on the frame clock. SetUp starts the listener and empties its notes,
 * and Take empties them again as it reads, so an expectation covers what came since the last Take.
 */
#include "controls/ControlsTest.h"
#include "controls/gestures/SimpleGameControls.h"
#include "controls/hub/ControlManager.h"
#include "controls/hub/PCGameController.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace Kestrune::Controls {

using namespace Engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the gestures it hears, and with `raw` the events behind them too.
struct Listener : Controllable {
    void ResetInputs() override {
        Controllable::ResetInputs();
        if (raw) heard.push_back("reset");
    }
    void OnInputPressed(int id, Vec2, float) override { NoteRaw("press", id); }
    void OnInputHeld(int id, Vec2, float) override { NoteRaw("hold", id); }
    // Notes the horizontal part alone, which is why the strokes in these tests run sideways.
    void OnInputMoved(int id, Vec2, Vec2 delta, float) override { NoteRaw(fmt::format("move {}", delta.x), id); }
    void OnInputReleased(int id, Vec2, float) override { NoteRaw("release", id); }
    void OnTapInput(int, Vec2, float) override { heard.push_back("tap"); }
    void OnDoubleTapInput(int, Vec2, float) override { heard.push_back("double"); }
    void OnSwipeInput(int, Vec2 direction, float) override { heard.push_back(fmt::format("swipe {}", direction.x)); }
    void OnAttitudeChanged(Quat, float) override { heard.push_back("attitude"); }

    void NoteRaw(const std::string& what, int id) {
        if (raw) heard.push_back(fmt::format("{} #{}", what, id));
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    bool raw = true;
    std::vector<std::string> heard;
};

class HubTest : public ControlsTest {
protected:
    static constexpr Vec2 ON_BUTTON{270.f, 480.f};

    void SetUp() override {
        Start();
        Screen::SetDpi(254.f);  // 100 pixels to the centimetre.
        LoadObjects(R"([{"name": "UI", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}},
                         "children": [{"name": "Button", "rect": {"size": [300, 100]}, "components": {"Image": {}}}]}])");
        Spawn<Pump>();
        m_Listener.StartControls();
        m_Listener.Take();
    }

    // Sends no move in between, so a gesture has to be judged from the two end points and their
    // times.
    void Stroke(Vec2 from, Vec2 to, float start, float seconds) {
        m_Hub.NotifyInputPressed(0, from, start);
        m_Hub.NotifyInputReleased(0, to, start + seconds);
    }

    ControlManager& m_Hub = ControlManager::Instance();
    Listener m_Listener;
};

// The finger goes from x 10 to 30, hence "move 20", and its cancelling is heard as a release. The
// attitude injected at the start is heard once, for the single frame that runs with the gyroscope
// enabled.
TEST_F(HubTest, EachTouchGivesOneEventAFrameAndTheGyroscopeOnlyWhenEnabled) {
    Input::Inject(InputEvents::Attitude{RotationZ(10.f)});
    Press({10, 10}, 2);
    Step();
    MoveTo({30, 10}, 2);
    Input::Inject(InputEvents::Pointer{InputEvents::Pointer::Action::Cancel, {30, 10}, 2});
    Step();
    m_Hub.EnableGyroscope();
    Step();
    m_Hub.DisableGyroscope();
    Step();
    EXPECT_THAT(m_Listener.Take(), ElementsAre("press #2", "hold #2", "move 20 #2", "release #2", "attitude"));
}

TEST_F(HubTest, LocksDropEventsAndOpenTheMainUIUntilTheLastIsReleased) {
    m_Hub.SetMainUIObject(Object("UI"));
    // Locks go by name and are not counted: "A" is added twice, yet one release frees it and
    // leaves "B" as the last. Releasing a name that was never added changes nothing.
    for (const char* name : {"A", "A", "B"}) m_Hub.AddLock(name);
    m_Hub.ReleaseLock("A");
    m_Hub.ReleaseLock("Unknown");
    Tap({10, 10});
    EXPECT_THAT(m_Listener.Take(), ElementsAre("reset"));
    EXPECT_FALSE(ControlManager::IsPointerOverUIObject(ON_BUTTON));

    m_Hub.ReleaseLock("B");
    Press({10, 10});
    EXPECT_THAT(m_Listener.Take(), ElementsAre("press #0"));
    EXPECT_EQ(ControlManager::GetCurrentUIObject(ON_BUTTON).Get(), &Object("Button"));
}

TEST_F(HubTest, ListenersComeAndGo) {
    // SetUp has already started this listener, so a second start gives the first warning.
    m_Listener.StartControls();
    Listener other;
    other.StopControls();
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("Adding an already added controller !", "Removing an unknown controller !"));

    other.StartControls();
    m_Hub.SetExclusiveControllable(other);
    // This listener is destroyed at the end of the statement, so the press below comes when it no
    // longer exists. That press reaches the exclusive listener alone.
    std::make_unique<Listener>()->StartControls();
    Press({10, 10});
    EXPECT_THAT(m_Listener.Take(), ElementsAre("reset"));
    EXPECT_THAT(other.Take(), ElementsAre("reset", "reset", "reset", "press #0"));
}

TEST_F(HubTest, TheMouseSourceHoldsTheRightButtonAsASecondFinger) {
    // Turns off the object that pumps the hub, so that the events come from the ManualUpdate calls
    // below.
    Object("Object").SetActive(false);
    PCGameController mouse;
    Input::Inject(InputEvents::Button{MouseButton::Right, true});
    Press({10, 10});
    mouse.ManualUpdate();
    MoveTo({50, 10});
    mouse.ManualUpdate();
    Input::Inject(InputEvents::Button{MouseButton::Right, false});
    Release({50, 10});
    mouse.ManualUpdate();
    // The three updates give two events each. The mouse moves from x 10 to 50, but the right
    // button, as finger 1, reports a hold where finger 0 reports the move.
    EXPECT_THAT(m_Listener.Take(),
                ElementsAre("press #0", "press #1", "move 40 #0", "hold #1", "release #0", "release #1"));
}

TEST_F(HubTest, AStrokeIsATapASwipeOrNothing) {
    // At 100 pixels to the centimetre, the pairs of cases close in on the limits. A tap may travel
    // 5 pixels but not 10, and last 0.1 seconds but not 0.21. A swipe needs more than 70 pixels
    // and less than 0.3 seconds. A stroke that begins on the button is no tap, and 100 pixels are
    // too few there for a swipe.
    const struct {
        Vec2 from;
        float travel, seconds;
        std::vector<std::string> expected;
    } cases[] = {
        {{10, 10}, 5, 0.1f, {"tap"}},
        {{10, 10}, 10, 0.1f, {}},
        {{10, 10}, 0, 0.21f, {}},
        {{10, 10}, 80, 0.25f, {"swipe 80"}},
        {{10, 10}, 70, 0.1f, {}},
        {{10, 10}, 80, 0.3f, {}},
        {ON_BUTTON, 0, 0.1f, {}},
        {ON_BUTTON, 100, 0.1f, {}},
        {ON_BUTTON, 200, 0.1f, {"swipe 200"}},
    };
    m_Listener.raw = false;
    float now = 0.f;
    for (const auto& [from, travel, seconds, expected] : cases) {
        // Starts the strokes a whole second apart and numbers the case for the failure message.
        Stroke(from, from + Vec2(travel, 0.f), ++now, seconds);
        EXPECT_EQ(m_Listener.Take(), expected) << "case " << now;
    }
}

TEST_F(HubTest, QuickTapsPairUp) {
    m_Listener.raw = false;
    // The tap at 5.2 pairs with the one at 5. The pair is then used up, so 5.4 starts afresh, and
    // 6 comes too late for it. The jump back to 1 must not count as a short gap.
    for (const float start : {5.f, 5.2f, 5.4f, 6.f, 1.f}) Stroke({10, 10}, {12, 10}, start, 0.05f);
    // Soon enough after the tap at 1, but 48 pixels from where that one ended, so the two do not
    // pair.
    Stroke({60, 10}, {60, 10}, 1.1f, 0.05f);
    EXPECT_THAT(m_Listener.Take(), ElementsAre("tap", "double", "tap", "tap", "tap", "tap"));
}

TEST_F(HubTest, SwipeOnMoveReportsOnceAndTheDebugTextFollowsTheFinger) {
    m_Listener.raw = false;
    m_Listener.SetSwipeThresholds(1.f, 0.5f, true);
    m_Hub.NotifyInputPressed(3, ON_BUTTON, 1.f);
    // The threshold of 1 centimetre is 100 pixels: 90 falls short, 110 reports the swipe, and
    // neither 200 nor the release reports it again.
    for (const float x : {90.f, 110.f, 200.f}) m_Hub.NotifyInputMoved(3, ON_BUTTON + Vec2(x, 0.f), {}, 1.4f);
    EXPECT_EQ(m_Listener.GetDebugString(), "[3] IPos=270.0,480.0 | Pos=470.0,480.0 | ITS=1.0 | TS=1.4 | PressOnUI\n");
    m_Hub.NotifyInputReleased(3, {500, 480}, 1.4f);
    EXPECT_THAT(m_Listener.Take(), ElementsAre("swipe 110"));
    EXPECT_EQ(m_Listener.GetDebugString(), "[3] FREE\n");
}

TEST_F(HubTest, SimpleControlsFollowOneFingerThatWentDownBesideTheUI) {
    SimpleGameControls controls;
    controls.StartControls();
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        return [&heard, what](Vec2 at, auto...) { heard.push_back(fmt::format("{} {}", what, at.x)); };
    };
    SimpleGameControls::OnPress.Subscribe(controls, note("press"));
    SimpleGameControls::OnMove.Subscribe(controls, note("move"));
    SimpleGameControls::OnTap.Subscribe(controls, note("tap"));
    SimpleGameControls::OnRelease.Subscribe(controls, note("release"));

    Tap(ON_BUTTON);
    EXPECT_THAT(heard, IsEmpty());
    Press({10, 10}, 1);
    Press({90, 10}, 2);
    MoveTo({12, 10}, 1);
    Release({90, 10}, 2);
    Release({12, 10}, 1);
    // The first finger moved just 2 pixels, so its stroke is still a tap, which is heard before
    // the release. The second finger leaves no trace.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("press 10", "move 12", "tap 12", "release 12"));

    // The lock is taken while the release is being handled, so the subscribers hear the press but
    // no release after the swipe.
    SimpleGameControls::OnSwipe.Subscribe(controls, [&](Vec2) { m_Hub.AddLock("Swiped"); });
    Stroke({10, 10}, {200, 10}, 9.f, 0.1f);
    EXPECT_THAT(heard, ElementsAre("press 10"));
}

}  // namespace

}  // namespace Kestrune::Controls
