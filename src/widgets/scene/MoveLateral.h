#pragma once

#include "engine/render/Camera.h"

namespace Kestrune::Widgets {

/// Moves its object along its local x as a finger drags, between two limits. The game passes the drags on and calls
/// `ManualUpdate`.
class MoveLateral : public Engine::Component {
public:
    static constexpr const char* TWEEN_LATERAL_POSITION_ID = "MoveLateral_LateralPosition";
    static constexpr const char* TWEEN_CLAMP_ID = "MoveLateral_Clamp";

    static void Describe(Engine::Fields<MoveLateral>& fields);

    void SetCamera(Engine::Ref<Engine::Camera> cam) { m_Camera = cam; }
    /// From where the object is. The present limits become those that `ResetClamp` goes back to.
    void StartMove();
    void StopMove() { m_CanMove = false; }
    /// `delta` is in pixels. With a multiplier of 1 the object keeps pace with the finger.
    void UpdateTargetPosition(Engine::Vec2 delta);
    void ManualUpdate();

    float TargetPosition() const { return m_TargetPosition; }
    float ClampPosition(float position) const { return Engine::Clamp(position, m_ClampValue.x, m_ClampValue.y); }

    /// Takes both the object's world x and the target to `position`.
    void StartLateralPositionAnimation(float position, float duration);
    void StopLateralPositionAnimation();
    void StartClampAnimation(Engine::Vec2 newClamp, float duration);
    void StopClampAnimation();
    void ResetClamp(float duration) { StartClampAnimation(m_DefaultClampValue, duration); }

private:
    void OnCreate() override { m_DefaultClampValue = m_ClampValue; }
    float UnitsPerPixel() const;
    std::string TweenId(const char* prefix) const { return prefix + std::to_string(Object().InstanceId()); }

    float m_Multiplier = 2.f;
    Engine::Vec2 m_ClampValue{-3.f, 3.f};  ///< The least and the greatest local x.
    Engine::Ref<Engine::Camera> m_Camera;

    Engine::Vec2 m_DefaultClampValue;
    float m_TargetPosition = 0.f;
    bool m_CanMove = false;
};

}  // namespace Kestrune::Widgets
