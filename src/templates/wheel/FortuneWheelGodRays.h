/*
 * Switches an image on when a fling is hard enough to spin freely and off once the wheel has
 * stopped and paid. A weaker fling raises neither event. Until the first spin the image stays as
 * the scene set it.
 */
#pragma once

#include "templates/wheel/FortuneWheel.h"

namespace Kestrune::FortuneWheel {

/// Shows its object's image while the wheel spins freely.
class FortuneWheelGodRays : public Engine::Component {
public:
    static void Describe(Engine::Fields<FortuneWheelGodRays>& fields) {
        fields.Add("m_FortuneWheel", &FortuneWheelGodRays::m_FortuneWheel);
    }

    void ShowRays() { m_Rays->SetEnabled(true); }
    void HideRays() { m_Rays->SetEnabled(false); }

private:
    void OnCreate() override {
        // Fetched before subscribing, because both handlers use it.
        m_Rays = GetComponent<Engine::Image>();
        m_FortuneWheel->OnWheelFreeWheeling.Subscribe(this, &FortuneWheelGodRays::ShowRays);
        m_FortuneWheel->OnWheelStopped.Subscribe(this, &FortuneWheelGodRays::HideRays);
    }

    Engine::Ref<FortuneWheel> m_FortuneWheel;
    Engine::Ref<Engine::Image> m_Rays;
};

}  // namespace Kestrune::FortuneWheel
