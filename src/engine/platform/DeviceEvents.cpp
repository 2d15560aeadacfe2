/*
 * Translates SDL's events into the runtime's input events. `InjectDeviceEvent` picks a helper by
 * type, and what has no counterpart is dropped. Mouse positions come in window units and fingers
 * in fractions of the window; both pass through `FractionToPixels`, which yields drawable pixels
 * counted from the bottom-left corner. The one state kept between events is the table of fingers,
 * filled on a press and emptied on a release.
 */
#include "engine/platform/DeviceEvents.h"

#include <algorithm>
#include <array>
#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"

namespace Engine {

namespace {

using Action = InputEvents::Pointer::Action;

/// The device's ids of the fingers that are down; a finger's number is its place here.
std::array<std::optional<SDL_FingerID>, 10> s_Fingers;

// The ranges rely on both SDL's codes and the `Key` values being consecutive and in the same
// order: `SDLK_c` is 2 past `SDLK_a` and so gives the key 2 past `Key::A`. Unknown codes give
// `None`, which the caller drops.
Key ToKey(SDL_Keycode code) {
    const auto counted = [](Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    if (code >= SDLK_a && code <= SDLK_z) return counted(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return counted(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return counted(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        // The back button of an Android device arrives as this code and so acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

Vec2i PixelSize(SDL_Window& window) {
    Vec2i size;
    SDL_GL_GetDrawableSize(&window, &size.x, &size.y);
    return size;
}

/// From fractions of the window, measured from its top-left corner.
Vec2 FractionToPixels(Vec2 fraction, SDL_Window& window) {
    // SDL counts y downwards and the runtime upwards, hence the flip: (0.25, 0.25) in a drawable
    // of 800 by 600 becomes (200, 450).
    return Vec2(fraction.x, 1.f - fraction.y) * Vec2(PixelSize(window));
}

/// From the window's own units, which a scaled display makes larger than pixels.
Vec2 MouseToPixels(int x, int y, SDL_Window& window) {
    Vec2i size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // The half aims at the middle of a unit, and the lower limit of 1 avoids a division by zero.
    // In a window of 100 units with 200 pixels each way, the mouse at (0, 0) gives (1, 199).
    return FractionToPixels((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)), window);
}

void InjectMouseButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    const bool down = event.state == SDL_PRESSED;
    // The left button travels as a pointer, like a finger, and carries its position. The right and
    // middle ones are plain buttons without a position, and further buttons are ignored.
    if (event.button == SDL_BUTTON_LEFT) {
        Input::Inject(InputEvents::Pointer{down ? Action::Down : Action::Up, MouseToPixels(event.x, event.y, window)});
    } else if (event.button == SDL_BUTTON_RIGHT || event.button == SDL_BUTTON_MIDDLE) {
        Input::Inject(
            InputEvents::Button{event.button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle, down});
    }
}

void InjectFinger(const SDL_TouchFingerEvent& event, Action action, SDL_Window& window) {
    // A press looks for the first free place, a move or release for the place that holds its id.
    // If fingers 71 and 85 have places 0 and 1 and 71 lifts, the next finger becomes 0 while 85
    // stays 1.
    const auto slot =
        std::ranges::find(s_Fingers, action == Action::Down ? std::nullopt : std::optional(event.fingerId));
    // An eleventh finger finds no place, and since its id is never stored, its moves and release
    // end here too.
    if (slot == s_Fingers.end()) return;
    *slot = action == Action::Up ? std::nullopt : std::optional(event.fingerId);
    // On a release the place has just been emptied, but `slot` still points to it, so the event
    // carries the right number.
    Input::Inject(InputEvents::Pointer{action, FractionToPixels({event.x, event.y}, window),
                                       static_cast<int>(slot - s_Fingers.begin())});
}

void InjectWindowEvent(const SDL_WindowEvent& event, SDL_Window& window) {
    switch (event.event) {
        // The event's own numbers are in window units, so the size is read afresh in pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Input::Inject(InputEvents::Resize{PixelSize(window)});
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Input::Inject(InputEvents::Focus{true});
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Inject(InputEvents::Focus{false});
        case SDL_WINDOWEVENT_MINIMIZED: return Input::Inject(InputEvents::Pause{true});
        // A minimized window can come back in either way, so both end the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Input::Inject(InputEvents::Pause{false});
        default: return;
    }
}

}  // namespace

void InjectDeviceEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Input::Inject(
                InputEvents::Pointer{Action::Move, MouseToPixels(event.motion.x, event.motion.y, window)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return InjectMouseButton(event.button, window);
        case SDL_MOUSEWHEEL: return Input::Inject(InputEvents::Scroll{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return InjectFinger(event.tfinger, Action::Down, window);
        case SDL_FINGERMOTION: return InjectFinger(event.tfinger, Action::Move, window);
        case SDL_FINGERUP: return InjectFinger(event.tfinger, Action::Up, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The keycode follows the user's keyboard layout, not the key's position on the board.
            if (const Key key = ToKey(event.key.keysym.sym); key != Key::None) {
                Input::Inject(InputEvents::Keyboard{key, event.type == SDL_KEYDOWN});
            }
            return;
        // One event can hold several characters, in UTF-8.
        case SDL_TEXTINPUT: return Input::Inject(InputEvents::Text{event.text.text});
        case SDL_WINDOWEVENT: return InjectWindowEvent(event.window, window);
        case SDL_QUIT: return Input::Inject(InputEvents::Quit{});
        default: return;
    }
}

}  // namespace Engine
