#pragma once

#include "engine/ui/Button.h"
#include "widgets/effects/MaterialSwitcher.h"
#include "widgets/ui/ButtonEventTrigger.h"

namespace Kestrune::Widgets::Demo {

/// Drives the switcher on its object from two buttons that are held and two that are clicked. A hold ends only with a
/// release over its button.
class DEMO_MaterialSwitcher : public Engine::Component {
public:
    static void Describe(Engine::Fields<DEMO_MaterialSwitcher>& fields);

    void OnHoldDefaultButton() { m_MaterialSwitcher->DefaultSwitch(); }
    void OnHoldHitButton() { m_MaterialSwitcher->Switch(m_HitParameters); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Ref<ButtonEventTrigger> m_DefaultButtonEventTrigger;
    Engine::Ref<ButtonEventTrigger> m_HitButtonEventTrigger;
    Engine::Ref<Engine::Button> m_DeadButton;
    Engine::Ref<Engine::Button> m_ResetButton;
    MaterialSwitcherParameters m_HitParameters;
    MaterialSwitcherParameters m_DeadParameters;

    Engine::Ref<MaterialSwitcher> m_MaterialSwitcher;
    bool m_HoldDefaultButton = false;
    bool m_HoldHitButton = false;
};

}  // namespace Kestrune::Widgets::Demo
