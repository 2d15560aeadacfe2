#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/render/Camera.h"

namespace Kestrune::Widgets {

struct ShakeParameters {
    static void Describe(Engine::Fields<ShakeParameters>& fields);

    float Strength = 50.f;
    float Duration = 0.5f;
    Engine::Curve StrengthCurve = Engine::Curve::Linear(0.f, 1.f, 1.f, 0.f);
    bool AdditiveShake = false;
};

/// Jitters its object and puts it back afterwards. On a camera it skews the projection instead, unless
/// `m_UseProjectionMatrix` is off, so that whatever moves the camera is not disturbed.
class Shaker : public Engine::Component {
public:
    static constexpr float CAMERA_TRANSLATION_DAMPING_FACTOR = 0.0002f;

    static void Describe(Engine::Fields<Shaker>& fields);

    /// The strength is the width of the jitter, in local units. A shake that is not additive ends those in progress.
    /// What is left out is the component's own.
    void Shake(std::optional<float> duration = {}, std::optional<float> strength = {},
               std::optional<Engine::Curve> strengthCurve = {}, std::optional<bool> additiveShakes = {});
    void Shake(const ShakeParameters& parameters);
    void SimpleShake() { Shake(); }

private:
    void OnCreate() override { m_Camera = GetComponent<Engine::Camera>(); }
    void OnDisable() override { StopShakes(); }
    void OnLateUpdate() override;
    Engine::Routine Co_Shake(float duration, float strength, Engine::Curve curve);
    void StopShakes();
    void ResetOffsets();
    void OffsetCameraObliqueness(Engine::Vec2 offset);
    bool SkewsProjection() const { return m_Camera && m_UseProjectionMatrix; }

    float m_Strength = 50.f;
    float m_Duration = 0.5f;
    bool m_AdditiveShakes = false;
    Engine::Curve m_StrengthCurve = Engine::Curve::Linear(0.f, 1.f, 1.f, 0.f);
    bool m_UseProjectionMatrix = true;

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Vec3 m_CurrentShakeTranslation;
    Engine::Vec3 m_PreviousShakeTranslation;
    int m_ShakesInProgress = 0;
};

}  // namespace Kestrune::Widgets
