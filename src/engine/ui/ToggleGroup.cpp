/*
 * Finds the toggle that is on by scanning members in joining order.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace Engine {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : m_Toggles) {
        if (toggle->IsOn()) return toggle;
    }
    return {};
}

}  // namespace Engine
