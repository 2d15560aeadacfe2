#pragma once

#include <string>
#include <variant>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace Engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape,  ///< Also a phone's back key.
    Space, Return, Tab, Backspace, Delete, Home, End, LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

/// What the device reports. Positions are in pixels from the screen's bottom-left corner.
namespace InputEvents {

/// A finger, or for `finger` 0 also the mouse and its left button. Moving finger 0 while it is up moves the mouse.
struct Pointer {
    enum class Action { Down, Move, Up, Cancel };

    Action action;
    Vec2 position;
    int finger = 0;
};

/// The right or middle mouse button.
struct Button {
    MouseButton button;
    bool down;
};

struct Scroll {
    Vec2 notches;
};

struct Keyboard {
    Key key;
    bool down;
};

struct Text {
    std::string utf8;
};

struct Attitude {
    Quat rotation;
};

struct Resize {
    Vec2i size;
    /// Empty for the whole screen.
    Rect safeArea;
};

struct Focus {
    bool focused;
};

/// The window was minimized or restored.
struct Pause {
    bool paused;
};

struct Quit {};

}  // namespace InputEvents

using InputEvent = std::variant<InputEvents::Pointer, InputEvents::Button, InputEvents::Scroll, InputEvents::Keyboard,
                                InputEvents::Text, InputEvents::Attitude, InputEvents::Resize, InputEvents::Focus,
                                InputEvents::Pause, InputEvents::Quit>;

}  // namespace Engine
