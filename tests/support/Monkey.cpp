/*
 * Produces random but repeatable input. Act picks the window, the keyboard or a finger, injects
 * events and then runs some frames through m_Step. Choices are drawn from m_Random in turn, so one
 * more draw anywhere shifts everything after it for a given seed. m_Fingers remembers where each
 * finger is held, which keeps its events in a possible order.
 */
#include "support/Monkey.h"

#include <cstdlib>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

namespace Testing {

using namespace Engine;
using Action = InputEvents::Pointer::Action;

namespace {

std::string_view Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool IsLongAbuse() {
    return Setting("ZUB_ABUSE") == "long";
}

Monkey::Monkey(int seed, std::function<void()> step)
    : m_Random(seed + 1000 * std::atoll(Setting("ZUB_SEED").data())), m_Step(std::move(step)) {}

void Monkey::Act() {
    if (OneIn(60)) {
        UseWindow();
    } else if (OneIn(12)) {
        UseKeyboard();
    } else {
        // Finger 0 gets two thirds of the turns outright and a third of the rest, 7 in 9
        // altogether.
        UseFinger(OneIn(3) ? Below(static_cast<int>(m_Fingers.size())) : 0);
    }
    // Often no frame at all passes, so that several actions fall into the same one.
    for (int frames = Below(OneIn(10) ? 60 : 6); frames > 0; --frames) m_Step();
}

void Monkey::UseFinger(int finger) {
    // Empty means lifted: such a finger can only go down, and a held one only move, lift or be
    // cancelled.
    std::optional<Vec2>& held = m_Fingers[finger];
    if (!held) {
        held = OneIn(5) ? AnyPoint() : InterestingPoint();
        Input::Inject(InputEvents::Pointer{Action::Down, *held, finger});
    } else if (OneIn(2)) {
        held = Lerp(*held, AnyPoint(), m_Random.Value());
        Input::Inject(InputEvents::Pointer{Action::Move, *held, finger});
    } else {
        Input::Inject(InputEvents::Pointer{OneIn(20) ? Action::Cancel : Action::Up, *held, finger});
        held.reset();
    }
}

void Monkey::UseKeyboard() {
    constexpr const char* TEXTS[] = {"7", "-", "../", "a b", "1e99", "\xe4\xb8\xad", "<b>", ";"};
    const Key key = static_cast<Key>(Below(static_cast<int>(Key::Count)));
    // No frame is run between these four, so press, text, scroll and release arrive together.
    Input::Inject(InputEvents::Keyboard{key, true});
    Input::Inject(InputEvents::Text{TEXTS[Below(std::ssize(TEXTS))]});
    Input::Inject(InputEvents::Scroll{{0, Below(3) - 1}});
    Input::Inject(InputEvents::Keyboard{key, false});
}

void Monkey::UseWindow() {
    constexpr Vec2i SIZES[] = {{540, 960}, {360, 780}, {1280, 720}, {400, 400}, {90, 900}, {1, 1}};
    if (!OneIn(3)) return Input::Inject(InputEvents::Resize{SIZES[Below(std::ssize(SIZES))]});
    // Away first, then back, so this always ends focused and unpaused; LetGo relies on it.
    for (const bool away : {true, false}) {
        Input::Inject(InputEvents::Focus{!away});
        Input::Inject(InputEvents::Pause{away});
        for (int frames = Below(5); frames > 0; --frames) m_Step();
    }
}

Vec2 Monkey::AnyPoint() {
    // A mouse that is dragged may leave the window.
    return Vec2{m_Random.Range(-0.05f, 1.05f), m_Random.Range(-0.05f, 1.05f)} * Vec2(Screen::Size());
}

Vec2 Monkey::InterestingPoint() {
    Vec2 point;
    for (int attempt = 0; attempt < 40; ++attempt) {
        point = AnyPoint();
        if (EventSystem::FindHandler(EventSystem::Raycast(point).object, PointerEventType::PointerDown)) break;
    }
    // After 40 misses this is simply the last point tried.
    return point;
}

void Monkey::LetGo() {
    for (int finger = 0; finger < std::ssize(m_Fingers); ++finger) {
        // The exchange also empties the slot, so the monkey can go on afterwards.
        if (const auto held = std::exchange(m_Fingers[finger], {}))
            Input::Inject(InputEvents::Pointer{Action::Up, *held, finger});
    }
    Input::Inject(InputEvents::Resize{{540, 960}});
    // Events that had to wait for a frame of their own are still on their way.
    for (int frames = 0; frames < 30; ++frames) m_Step();
}

}  // namespace Testing
