/*
 * Shakes an object's local position, or a camera's projection, by random offsets. Each running
 * routine adds its jitter to a shared sum, and the late update applies that sum and clears it, so
 * overlapping shakes add up. The offset applied last is remembered, so that the next one replaces
 * it and other movement of the object is kept.
 */
#include "widgets/effects/Shaker.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Kestrune::Widgets {

using namespace Engine;

void ShakeParameters::Describe(Fields<ShakeParameters>& fields) {
    fields.Add("Strength", &ShakeParameters::Strength);
    fields.Add("Duration", &ShakeParameters::Duration);
    fields.Add("StrengthCurve", &ShakeParameters::StrengthCurve);
    fields.Add("AdditiveShake", &ShakeParameters::AdditiveShake);
}

void Shaker::Describe(Fields<Shaker>& fields) {
    fields.Add("m_Strength", &Shaker::m_Strength);
    fields.Add("m_Duration", &Shaker::m_Duration);
    fields.Add("m_AdditiveShakes", &Shaker::m_AdditiveShakes);
    fields.Add("m_StrengthCurve", &Shaker::m_StrengthCurve);
    fields.Add("m_UseProjectionMatrix", &Shaker::m_UseProjectionMatrix);
}

void Shaker::Shake(std::optional<float> duration, std::optional<float> strength, std::optional<Curve> strengthCurve,
                   std::optional<bool> additiveShakes) {
    if (!additiveShakes.value_or(m_AdditiveShakes)) StopShakes();
    StartRoutine(Co_Shake(duration.value_or(m_Duration), strength.value_or(m_Strength),
                          strengthCurve.value_or(m_StrengthCurve)));
}

void Shaker::Shake(const ShakeParameters& parameters) {
    Shake(parameters.Duration, parameters.Strength, parameters.StrengthCurve, parameters.AdditiveShake);
}

Routine Shaker::Co_Shake(float duration, float strength, Curve curve) {
    ++m_ShakesInProgress;
    // The strict comparison keeps a duration of 0 out of the loop, and so out of the division by
    // it.
    for (float clock = 0.f; clock < duration;) {
        // Each axis moves by at most half the strength: a jitter of 0.5 with strength 2 and a
        // curve value of 0.5 adds 0.5.
        const Vec3 jitter{Random().Range(-0.5f, 0.5f), Random().Range(-0.5f, 0.5f), 0.f};
        m_CurrentShakeTranslation += jitter * strength * curve.Evaluate(clock / duration);
        clock += Time::DeltaTime();
        co_await NextFrame();
    }
    // Only the last shake to end takes the offset out, as the others still build on it.
    if (--m_ShakesInProgress == 0) ResetOffsets();
}

void Shaker::OnLateUpdate() {
    if (m_CurrentShakeTranslation == Vec3()) return;
    if (SkewsProjection()) {
        OffsetCameraObliqueness(m_CurrentShakeTranslation * CAMERA_TRANSLATION_DAMPING_FACTOR);
    } else {
        // At position 10 with a previous offset of 0.3, a new one of -0.1 gives 9.6, which is the
        // resting 9.7 plus the new offset.
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + m_CurrentShakeTranslation -
                                        m_PreviousShakeTranslation);
    }
    m_PreviousShakeTranslation = std::exchange(m_CurrentShakeTranslation, {});
}

void Shaker::OffsetCameraObliqueness(Vec2 offset) {
    // The height of the near plane, which turns the offset into a share of the view. The two
    // matrix terms are overwritten, not added to, so no earlier offset has to be subtracted.
    const float height = 2.f * m_Camera->NearPlane() * std::tan(m_Camera->FieldOfView() * DEG_TO_RAD / 2.f);
    Mat4 projection = m_Camera->ProjectionMatrix();
    projection[2][0] = 2.f * offset.x / (height * m_Camera->Aspect());
    projection[2][1] = 2.f * offset.y / height;
    m_Camera->SetProjectionMatrix(projection);
}

void Shaker::StopShakes() {
    // Stopped routines never reach their own decrement, so the count is zeroed here. With no shake
    // in progress the position is left alone.
    if (std::exchange(m_ShakesInProgress, 0) == 0) return;
    StopAllRoutines();
    ResetOffsets();
}

void Shaker::ResetOffsets() {
    if (SkewsProjection()) {
        m_Camera->ResetProjectionMatrix();
    } else {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() - m_PreviousShakeTranslation);
    }
    m_CurrentShakeTranslation = m_PreviousShakeTranslation = {};
}

}  // namespace Kestrune::Widgets
