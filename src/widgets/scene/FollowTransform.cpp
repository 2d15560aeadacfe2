/*
 * Every update phase calls the same method with its own name, and only the chosen phase gets past
 * the first test. That method works out a goal from the target and the offsets, then damps the
 * object's own transform towards it. The velocities live in the component, because each step of
 * the damping continues from the one before.
 */
#include "widgets/scene/FollowTransform.h"

#include "engine/core/Time.h"
#include "foundation/core/QuaternionExtensions.h"

namespace Kestrune::Widgets {

using namespace Engine;

void FollowTransform::Axes::Describe(Fields<Axes>& fields) {
    fields.Add("x", &Axes::x);
    fields.Add("y", &Axes::y);
    fields.Add("z", &Axes::z);
}

void FollowTransform::Describe(Fields<FollowTransform>& fields) {
    fields.Add("m_Target", &FollowTransform::m_Target);
    fields.Add("m_UpdateType", &FollowTransform::m_UpdateType);
    fields.Add("m_FollowXYZ", &FollowTransform::m_FollowXYZ);
    fields.Add("m_SmoothPosition", &FollowTransform::m_SmoothPosition);
    fields.Add("m_SmoothRotation", &FollowTransform::m_SmoothRotation);
    fields.Add("m_OffsetPosition", &FollowTransform::m_OffsetPosition);
    fields.Add("m_OffsetRotation", &FollowTransform::m_OffsetRotation);
    fields.Add("m_OffsetDivider", &FollowTransform::m_OffsetDivider);
}

void FollowTransform::SetTarget(Ref<Transform> target, bool useCurrentOffset) {
    m_Target = target;
    // Clearing the target stops the following but keeps the offsets.
    if (!target) return;
    m_ReferencePosition = target->Position();
    if (useCurrentOffset) {
        m_OffsetPosition = GetTransform().Position() - target->Position();
        m_OffsetRotation = GetTransform().EulerAngles() - target->EulerAngles();
    }
}

void FollowTransform::Follow(UpdateType phase) {
    if (phase != m_UpdateType || !m_Target) return;
    const glm::bvec3 follows(m_FollowXYZ.x, m_FollowXYZ.y, m_FollowXYZ.z);
    // Picks per axis between the divided target position and the undivided reference. With a
    // reference of (1, 2, 3), a target at (10, 20, 30), a divider of 2 and only x following, this
    // gives (5, 2, 3). The turned offset is then added on all axes, including those that do not
    // follow.
    const Vec3 position = glm::mix(m_ReferencePosition, m_Target->Position() / m_OffsetDivider, follows) +
                          m_Target->TransformDirection(m_OffsetPosition);
    // Multiplied on the right, so the offset turns about the target's own axes.
    const Quat rotation = m_Target->Rotation() * FromEuler(m_OffsetRotation);

    Transform& own = GetTransform();
    own.SetPosition(SmoothDamp(own.Position(), position, m_CurrentMoveVelocity, m_SmoothPosition, Time::DeltaTime()));
    own.SetRotation(
        QuaternionExtensions::SmoothDamp(own.Rotation(), rotation, m_CurrentAngularVelocity, m_SmoothRotation));
}

}  // namespace Kestrune::Widgets
