#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::Widgets {

/// Moves its object along its own z axis, speeding up or slowing down to a target speed. The game calls `ManualUpdate`.
/// Speeds are units a second.
class MoveForward : public Engine::Component {
public:
    /// A speed this near the target counts as reached.
    static constexpr float TOLERANCE = 0.01f;

    static void Describe(Engine::Fields<MoveForward>& fields);

    void StartMove() { m_CanMove = true; }
    /// At once.
    void StopMove();
    void SetForwardSpeed(float speed, bool instant);
    void SetAccelerationSpeed(float acceleration) { m_AccelerationSpeed = acceleration; }
    void SetDecelerationSpeed(float deceleration) { m_DecelerationSpeed = deceleration; }
    void ManualUpdate(float deltaTime);

    float CurrentForwardSpeed() const { return m_CurrentForwardSpeed; }
    /// The speed as a fraction of the target; 0 when that is 0.
    float GetCurrentAnimationSpeed() const;

private:
    float m_ForwardSpeed = 10.f;
    float m_AccelerationSpeed = 1.f;
    float m_DecelerationSpeed = 1.f;
    bool m_CanMove = false;
    float m_CurrentForwardSpeed = 0.f;
};

}  // namespace Kestrune::Widgets
