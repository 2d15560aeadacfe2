/*
 * In each frame, steps towards the target's position plus an offset, and turns as well when no
 * axis mode is set.
 */
#include "widgets/scene/SmoothFollow.h"

#include "engine/core/Time.h"

namespace Kestrune::Widgets {

using namespace Engine;

void SmoothFollow::Describe(Fields<SmoothFollow>& fields) {
    fields.Add("m_Target", &SmoothFollow::m_Target);
    fields.Add("m_SmoothPosition", &SmoothFollow::m_SmoothPosition);
    fields.Add("m_SmoothRotation", &SmoothFollow::m_SmoothRotation);
    fields.Add("m_Offset", &SmoothFollow::m_Offset);
    fields.Add("m_Follow_X_and_Z", &SmoothFollow::m_Follow_X_and_Z);
    fields.Add("m_OnlyX", &SmoothFollow::m_OnlyX);
    fields.Add("m_OnlyY", &SmoothFollow::m_OnlyY);
}

void SmoothFollow::ResetPosition() {
    GetTransform().SetPosition({});
    GetTransform().SetRotation({});
}

void SmoothFollow::OnUpdate() {
    if (!m_Target) return;
    Transform& own = GetTransform();
    const Vec3 here = own.Position();
    Vec3 goal = m_Target->Position() + m_Offset;
    if (m_Follow_X_and_Z) {
        // An axis that is not followed keeps the object's own coordinate, so its part of the
        // offset has no effect.
        goal.y = here.y;
    } else if (m_OnlyX) {
        goal = {goal.x, here.y, here.z};
    } else if (m_OnlyY) {
        goal = {here.x, goal.y, here.z};
    } else {
        // At 0.125 a turn of 80 degrees has 70 left after one frame and 61.25 after two. Frame
        // time plays no part.
        own.SetRotation(glm::slerp(own.Rotation(), m_Target->Rotation(), Clamp01(m_SmoothRotation)));
    }
    // At the default speed of 0.125, one unit takes 8 seconds.
    own.SetPosition(MoveTowards(here, goal, Time::DeltaTime() * m_SmoothPosition));
}

}  // namespace Kestrune::Widgets
