/*
 * Registers the names of the keys, so that they can be looked up as text. The names are passed
 * without values and stand in the order of the enumerators, so a new key goes to the same place in
 * both lists. `Count` is a size and has no name.
 */
#include "engine/input/Register.h"

#include "engine/app/Registry.h"
#include "engine/input/InputEvent.h"

namespace Engine {

void RegisterInput(Registry& registry) {
    // clang-format off
    registry.AddEnum<Key>({
        "None",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
        "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "Escape",
        "Space", "Return", "Tab", "Backspace", "Delete", "Home", "End",
        "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
        "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    });
    // clang-format on
}

}  // namespace Engine
