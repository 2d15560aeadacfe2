#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Toggle;

/// Of the enabled toggles that name this group, at most one is on. Stored: "allowSwitchOff".
class ToggleGroup final : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields) { fields.Add("allowSwitchOff", &ToggleGroup::m_AllowSwitchOff); }

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }

    /// The toggle that is on; false when none is.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Engine
