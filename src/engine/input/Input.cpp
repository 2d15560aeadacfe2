/*
 * Collects device events in a queue and turns them into input state that holds still for a frame.
 * `Inject` only appends; `BeginFrame` clears what belonged to the last frame, then applies events
 * in order until one would hide a change already made in this frame. That event and those behind
 * it wait for the next frame. The getters read the shared state and change nothing. It has no
 * locks, so injecting and reading must not run at the same time on different threads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine::Input {

namespace {

// The state of one button or key. `held` lasts across frames, while the other two flags describe
// the current frame.
struct Switch {
    bool held = false;
    bool changed = false;
    bool repeated = false;

    /// False when it has changed in this frame already, so that the event must wait for the next.
    bool Set(bool down) {
        // A press of something already held is the device's key repeat. It sets `repeated` but not
        // `changed`, so it never counts as a new press.
        if (down == held) {
            repeated = down;
            return true;
        }
        if (changed) return false;
        held = repeated = down;
        return changed = true;
    }
};

std::vector<InputEvent> s_Queue;
std::vector<Touch> s_Touches;
std::array<Switch, 3> s_Buttons;
std::array<Switch, static_cast<std::size_t>(Key::Count)> s_Keys;
Vec2 s_MousePosition;
Vec2 s_MouseScroll;
std::string s_TypedText;
std::optional<Quat> s_Attitude;

Switch& StateOf(MouseButton button) {
    // `at` throws for a value outside the array, whose size must match the number of buttons.
    return s_Buttons.at(static_cast<std::size_t>(button));
}

Switch& StateOf(Key key) {
    return s_Keys.at(static_cast<std::size_t>(key));
}

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// Each `Apply` returns false for an event that has to wait for the next frame.

bool Apply(const InputEvents::Pointer& event) {
    using Action = InputEvents::Pointer::Action;
    const bool lifts = event.action == Action::Up || event.action == Action::Cancel;
    const auto touch = std::ranges::find(s_Touches, event.finger, &Touch::fingerId);
    if (touch == s_Touches.end()) {
        // A move or lift of an unknown finger makes no touch, but finger 0 still moves the mouse
        // further down.
        if (event.action == Action::Down) s_Touches.push_back({event.finger, TouchPhase::Began, event.position});
    } else {
        // A frame shows one phase of a finger, so that readers see where it began, where it moved and that it ended.
        if (touch->phase != TouchPhase::Stationary && (touch->phase != TouchPhase::Moved || lifts)) return false;
        // Moves within a frame add up: from x 100 to 104 and then 110 gives a delta of 10.
        touch->deltaPosition += event.position - touch->position;
        if (lifts) {
            touch->phase = event.action == Action::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        } else if (event.position != touch->position) {
            touch->phase = TouchPhase::Moved;
        }
        touch->position = event.position;
    }
    if (event.finger == 0) {
        s_MousePosition = event.position;
        // The result can be dropped, because the phase check above has already held back an event
        // that would change the button twice in a frame.
        if (event.action != Action::Move) StateOf(MouseButton::Left).Set(!lifts);
    }
    return true;
}

bool Apply(const InputEvents::Button& event) {
    if (event.button != MouseButton::Left) return StateOf(event.button).Set(event.down);
    using Action = InputEvents::Pointer::Action;
    // The left button becomes finger 0 at the last mouse position, so that mouse and touch cannot
    // disagree.
    return Apply(InputEvents::Pointer{event.down ? Action::Down : Action::Up, s_MousePosition});
}

bool Apply(const InputEvents::Keyboard& event) {
    return StateOf(event.key).Set(event.down);
}

bool Apply(const InputEvents::Scroll& event) {
    s_MouseScroll += event.notches;
    return true;
}

bool Apply(const InputEvents::Text& event) {
    for (const unsigned char byte : event.utf8) {
        // The byte is unsigned, so the parts of multi-byte UTF-8 characters, 0x80 and up, pass the
        // test.
        if (byte >= ' ' && byte != 0x7f) s_TypedText += static_cast<char>(byte);
    }
    return true;
}

bool Apply(const InputEvents::Attitude& event) {
    s_Attitude = event.rotation;
    return true;
}

void ForgetLastFrame() {
    // A lifted finger has been shown for its one frame by now and goes away.
    std::erase_if(s_Touches, IsLifted);
    // Leaves out the delta, which resets it to zero; likewise the switches below keep only `held`.
    for (Touch& touch : s_Touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    for (Switch& button : s_Buttons) button = {button.held};
    for (Switch& key : s_Keys) key = {key.held};
    s_MouseScroll = {};
    s_TypedText.clear();
}

}  // namespace

void Inject(InputEvent event) {
    s_Queue.push_back(std::move(event));
}

void BeginFrame(FunctionRef<void(const InputEvent&)> onApplicationEvent) {
    ForgetLastFrame();
    const auto apply = [&](const auto& event) {
        // Events without an `Apply` overload (resize, focus, pause and quit) go to the application
        // and never wait.
        if constexpr (requires { Apply(event); }) {
            return Apply(event);
        } else {
            onApplicationEvent(event);
            return true;
        }
    };
    // Each event is copied out, because what hears of an application event may inject more.
    std::size_t applied = 0;
    while (applied < s_Queue.size() && std::visit(apply, InputEvent(s_Queue[applied]))) ++applied;
    // Whatever waits stays at the front in its order. A press, release and press of one key
    // injected together thus take three frames.
    s_Queue.erase(s_Queue.begin(), s_Queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

std::span<const Touch> Touches() {
    return s_Touches;
}

Vec2 MousePosition() {
    return s_MousePosition;
}

Vec2 MouseScroll() {
    return s_MouseScroll;
}

bool GetMouseButton(MouseButton button) {
    return StateOf(button).held;
}

bool GetMouseButtonDown(MouseButton button) {
    return StateOf(button).changed && StateOf(button).held;
}

bool GetMouseButtonUp(MouseButton button) {
    return StateOf(button).changed && !StateOf(button).held;
}

bool GetKey(Key key) {
    return StateOf(key).held;
}

bool GetKeyDown(Key key) {
    return StateOf(key).changed && StateOf(key).held;
}

bool GetKeyUp(Key key) {
    return StateOf(key).changed && !StateOf(key).held;
}

bool GetKeyRepeat(Key key) {
    return StateOf(key).repeated;
}

const std::string& TypedText() {
    return s_TypedText;
}

bool HasGyroscope() {
    // Stays true once an attitude has come in, as nothing clears it.
    return s_Attitude.has_value();
}

Quat Attitude() {
    return s_Attitude.value_or(Quat());
}

}  // namespace Engine::Input
