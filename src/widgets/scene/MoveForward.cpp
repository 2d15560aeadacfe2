/*
 * Eases a current speed towards a target speed and moves the object by it, one step for each
 * `ManualUpdate` while movement is on.
 */
#include "widgets/scene/MoveForward.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Kestrune::Widgets {

using namespace Engine;

void MoveForward::Describe(Fields<MoveForward>& fields) {
    fields.Add("m_ForwardSpeed", &MoveForward::m_ForwardSpeed);
    fields.Add("m_AccelerationSpeed", &MoveForward::m_AccelerationSpeed);
    fields.Add("m_DecelerationSpeed", &MoveForward::m_DecelerationSpeed);
    fields.Add("m_CanMove", &MoveForward::m_CanMove);
}

void MoveForward::StopMove() {
    m_CanMove = false;
    // The next start accelerates from 0 again, unless a speed is set instantly in between.
    m_CurrentForwardSpeed = 0.f;
}

void MoveForward::SetForwardSpeed(float speed, bool instant) {
    m_ForwardSpeed = speed;
    if (instant) m_CurrentForwardSpeed = speed;
}

void MoveForward::ManualUpdate(float deltaTime) {
    if (!m_CanMove) return;
    if (std::abs(m_CurrentForwardSpeed - m_ForwardSpeed) >= TOLERANCE) {
        // The comparison is signed, so going from 0 to a target of -10 uses the deceleration rate.
        const float rate = m_CurrentForwardSpeed < m_ForwardSpeed ? m_AccelerationSpeed : m_DecelerationSpeed;
        m_CurrentForwardSpeed = MoveTowards(m_CurrentForwardSpeed, m_ForwardSpeed, rate * deltaTime);
    }
    Transform& own = GetTransform();
    own.SetPosition(own.Position() + own.Forward() * m_CurrentForwardSpeed * deltaTime);
}

// The result exceeds 1 while slowing down: at 10 with a new target of 5 it is 2.
float MoveForward::GetCurrentAnimationSpeed() const {
    return m_ForwardSpeed == 0.f ? 0.f : m_CurrentForwardSpeed / m_ForwardSpeed;
}

}  // namespace Kestrune::Widgets
