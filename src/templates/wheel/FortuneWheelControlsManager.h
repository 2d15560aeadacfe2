#pragma once

#include "templates/wheel/FortuneWheel.h"
#include "templates/wheel/FortuneWheelControls.h"

namespace Kestrune::FortuneWheel {

/// Keeps the wheel's controls in the input hub while the wheel is activated. Something else must pump the hub: a
/// `ControlsManager`, usually.
class FortuneWheelControlsManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<FortuneWheelControlsManager>& fields) {
        fields.Add("m_Wheel", &FortuneWheelControlsManager::m_Wheel);
    }

    void ActivateControls() {
        if (!std::exchange(m_IsControllableAdded, true)) m_Controls.StartControls();
    }

    void DisableControls() {
        if (std::exchange(m_IsControllableAdded, false)) m_Controls.StopControls();
    }

private:
    void OnCreate() override {
        m_Wheel->OnWheelActivated.Subscribe(this, &FortuneWheelControlsManager::ActivateControls);
        m_Wheel->OnWheelDisabled.Subscribe(this, &FortuneWheelControlsManager::DisableControls);
    }

    Engine::Ref<FortuneWheel> m_Wheel;

    FortuneWheelControls m_Controls;
    bool m_IsControllableAdded = false;
};

}  // namespace Kestrune::FortuneWheel
