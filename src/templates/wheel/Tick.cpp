/*
 * Leans the pointer while a knob touches it and lets it fall back otherwise. The wheel's rotation
 * event sets the lean, while the update handles the click and the return, both measuring by
 * DistanceToKnob.
 */
#include "templates/wheel/Tick.h"

#include "engine/core/Time.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::FortuneWheel {

using namespace Engine;
using Audio::AudioManager;

namespace {

constexpr float MAX_LEAN = 45.f;

}  // namespace

void Tick::Describe(Fields<Tick>& fields) {
    fields.Add("m_Wheel", &Tick::m_Wheel);
    fields.Add("m_KnobSize", &Tick::m_KnobSize);
    fields.Add("m_GravityForce", &Tick::m_GravityForce);
    fields.Add("m_HitSoundEvent", &Tick::m_HitSoundEvent);
}

void Tick::OnCreate() {
    m_Wheel->OnWheelRotating.Subscribe(this, &Tick::OnWheelRotating);
}

void Tick::OnUpdate() {
    // The exchange keeps the last frame's contact, so a knob clicks once when it arrives and not
    // on each frame it stays.
    const bool collided = std::exchange(m_CollidesWithKnob, std::abs(DistanceToKnob()) < m_KnobSize);
    if (!m_CollidesWithKnob) {
        SetLean(MoveTowards(m_Angle, 0.f, m_GravityForce * Time::DeltaTime()));
    } else if (!collided) {
        AudioManager::PlayNumber(m_HitSoundEvent);
    }
}

void Tick::OnWheelRotating(float step) {
    const float distance = DistanceToKnob();
    if (std::abs(distance) >= m_KnobSize) return;
    // A leaning pointer keeps its side until it hangs straight; only then does the wheel's
    // direction choose, positive for a clockwise step.
    const float side = m_Angle > 0.f || (m_Angle == 0.f && step < 0.f) ? 1.f : -1.f;
    // With a knob size of 10 and side 1, a distance of 10 gives 0 degrees, 0 gives 22.5 and -10
    // gives 45.
    SetLean(side * MAX_LEAN * (m_KnobSize - side * distance) / (2.f * m_KnobSize));
}

/// In degrees; positive once the nearest knob has passed counter-clockwise.
float Tick::DistanceToKnob() const {
    if (m_Wheel->Slots().empty()) return 180.f;
    const float slice = m_Wheel->GetSlotRotationAngle(1);
    const float passed = Repeat(m_Wheel->GetTransform().EulerAngles().z, slice);
    // With slices of 45 degrees and the wheel at 350, 35 have passed; that is over half a slice,
    // so the nearest knob is at -10.
    return passed > slice / 2.f ? passed - slice : passed;
}

void Tick::SetLean(float degrees) {
    if (degrees == m_Angle) return;
    m_Angle = degrees;
    GetTransform().SetRotation(RotationZ(degrees));
}

}  // namespace Kestrune::FortuneWheel
