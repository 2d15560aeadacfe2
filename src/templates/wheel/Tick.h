#pragma once

#include "templates/wheel/FortuneWheel.h"

namespace Kestrune::FortuneWheel {

/// The pointer, which hangs from its pivot above the wheel. Each passing knob clicks and pushes it over, and it swings
/// back once it is free.
class Tick : public Engine::Component {
public:
    static void Describe(Engine::Fields<Tick>& fields);

    /// Degrees, counter-clockwise; exactly 0 when it hangs straight.
    float Lean() const { return m_Angle; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnWheelRotating(float step);
    float DistanceToKnob() const;
    void SetLean(float degrees);

    Engine::Ref<FortuneWheel> m_Wheel;
    float m_KnobSize = 10.f;       ///< Degrees of the wheel to either side of a knob.
    float m_GravityForce = 350.f;  ///< Degrees a second.
    int m_HitSoundEvent = 0;       ///< A number of the audio manager's events; 0 for silence.

    float m_Angle = 0.f;
    bool m_CollidesWithKnob = false;
};

}  // namespace Kestrune::FortuneWheel
