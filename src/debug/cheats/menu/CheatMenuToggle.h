/*
 * Links a switch to its cheat: `SetUp` puts it in the attribute's default state, and later changes
 * send the new state as a bool.
 */
#pragma once

#include "debug/cheats/menu/CheatMenuBase.h"
#include "engine/ui/Toggle.h"

namespace Kestrune::Cheats {

/// Passes its cheat every change of its switch.
class CheatMenuToggle final : public CheatMenuBase {
public:
    static void Describe(Engine::Fields<CheatMenuToggle>& fields) {
        fields.Inherit<CheatMenuBase>();
        fields.Add("m_Toggle", &CheatMenuToggle::m_Toggle);
    }

    void SetUp(const CheatAttributeBase& attribute) override {
        // The default is set silently and before subscribing, so showing the row does not call the
        // cheat.
        m_Toggle->SetIsOnWithoutNotify(dynamic_cast<const ToggleCheatAttribute&>(attribute).DefaultValue());
        m_Toggle->OnValueChanged.Subscribe(this, [this](bool isOn) { TriggerCheat(isOn); });
    }

private:
    Engine::Ref<Engine::Toggle> m_Toggle;
};

}  // namespace Kestrune::Cheats
