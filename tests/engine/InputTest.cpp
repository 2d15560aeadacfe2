/*
 * Feeds input and window events to a running engine and checks what a game sees of them frame by
 * frame. Events go in through Input::Inject and show once Step runs a frame. Changes that would
 * hide one another within a frame are spread over the following ones, so a quick flick or key tap
 * loses no phase. The last test follows focus, pause and quit to a component's callbacks.
 */
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Action = InputEvents::Pointer::Action;
using InputTest = Testing::EngineTest;

TEST_F(InputTest, AFlickWithinOneFrameStillShowsEveryPhaseAndIsTheMouse) {
    Input::Inject(InputEvents::Pointer{Action::Down, {10, 10}});
    Input::Inject(InputEvents::Pointer{Action::Move, {20, 10}});
    Input::Inject(InputEvents::Pointer{Action::Move, {40, 10}});
    Input::Inject(InputEvents::Pointer{Action::Up, {40, 10}});

    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    EXPECT_TRUE(Input::GetMouseButtonDown());
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    // The two moves are merged into one frame: from x = 10 past 20 to 40 makes 30.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(30, 0));
    EXPECT_TRUE(Input::GetMouseButton() && !Input::GetMouseButtonDown());
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Step();
    // An ended touch is listed for one frame and then dropped.
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, OtherFingersLeaveTheMouseAlone) {
    MoveTo({5, 5});
    EXPECT_TRUE(Input::Touches().empty());
    // The 1 is the finger; a press by it shows as a touch but moves no mouse and holds no button.
    Press({100, 100}, 1);
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::MousePosition(), Vec2(5, 5));
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(InputTest, AKeyTappedWithinOneFrameIsSeenDownAndThenUp) {
    Input::Inject(InputEvents::Keyboard{Key::Escape, true});
    Input::Inject(InputEvents::Text{"a\n\xc3\xa9"});
    Input::Inject(InputEvents::Keyboard{Key::Escape, false});
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    // The newline is left out of typed text, while the two-byte UTF-8 character passes whole.
    EXPECT_EQ(Input::TypedText(), "a\xc3\xa9");
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_EQ(Input::TypedText(), "");
}

// Writes into a string owned by the test, so that OnDestroy can still be read once the component
// is gone. `heard` is used unchecked and must be set before the first event.
struct Listener : Component {
    void OnApplicationFocus(bool focused) override { *heard += focused ? "focus " : "blur "; }
    void OnApplicationPause(bool paused) override { *heard += paused ? "pause " : "resume "; }
    void OnApplicationQuit() override { *heard += "quit "; }
    void OnDestroy() override { *heard += "destroy"; }

    std::string* heard = nullptr;
};

TEST_F(InputTest, WindowEventsReachTheApplicationAndAPauseHoldsTheClock) {
    std::string heard;
    Spawn<Listener>()->heard = &heard;
    Resize({300, 200});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 300, 200}));

    Input::Inject(InputEvents::Focus{false});
    Input::Inject(InputEvents::Pause{true});
    Step();
    const double pausedAt = Time::Now();
    RunFor(1.0);
    // Exactly equal: the game clock stands still during the pause while RealNow runs on.
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_GT(Time::RealNow(), 1.0);

    Input::Inject(InputEvents::Pause{false});
    Input::Inject(InputEvents::Quit{});
    Step();
    EXPECT_TRUE(Application::QuitRequested());
    Stop();
    EXPECT_EQ(heard, "blur pause resume quit destroy");
}

}  // namespace
