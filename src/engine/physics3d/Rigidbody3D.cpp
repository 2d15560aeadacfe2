/*
 * Carries motion between a transform and the solver's body. `Build` joins the solid colliders into
 * one compound and `Discard` takes it away; pose and velocity are kept here, so they outlast it.
 * `FollowTransform` takes in moves from outside, `AfterStep` reads back what the solver did, and
 * `Interpolate` writes a pose between steps to the transform. The poses here are of the object's
 * origin but the solver's are of the centre of mass, so the turned `m_CenterOfMass` is added on
 * the way in and subtracted on the way out.
 */
#include "engine/physics3d/Rigidbody3D.h"

#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/World3D.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// A mass of zero would make the body immovable to the solver, and `AddImpulse` divides by the
// mass.
constexpr float MIN_MASS = 1e-4f;
// Below these a body falls asleep. The solver's own would stop a ball that is still seen to roll.
constexpr float SLEEP_SPEED = 0.1f;
constexpr float SLEEP_SPIN = 0.2f;

/// The solver takes the fraction that is lost in a whole second.
float Damping(float drag) {
    // A drag of 1 gives 1 - 1/e, about 0.63 lost in a second. Negative drag counts as 0, and the
    // result never exceeds 1.
    return 1.f - std::exp(-std::max(drag, 0.f));
}

}  // namespace

void Rigidbody3D::Describe(Fields<Rigidbody3D>& fields) {
    fields.Add("kinematic", &Rigidbody3D::m_Kinematic);
    fields.Add("mass", &Rigidbody3D::m_Mass);
    fields.Add("gravityScale", &Rigidbody3D::m_GravityScale);
    fields.Add("linearDrag", &Rigidbody3D::m_LinearDrag);
    fields.Add("angularDrag", &Rigidbody3D::m_AngularDrag);
    fields.Add("freezeRotation", &Rigidbody3D::m_FreezeRotation);
    fields.Add("velocity", &Rigidbody3D::m_Velocity);
}

Rigidbody3D::Rigidbody3D() = default;
Rigidbody3D::~Rigidbody3D() = default;

void Rigidbody3D::SetKinematic(bool kinematic) {
    if (std::exchange(m_Kinematic, kinematic) == kinematic) return;
    if (kinematic) m_Velocity = m_Spin = Vec3();
    // Mass and collision group are fixed in `Build`, so the body has to be made again.
    Discard();
}

void Rigidbody3D::SetVelocity(Vec3 velocity) {
    // Kept even while there is no body; `Build` hands it over later.
    m_Velocity = velocity;
    PushMotion();
}

void Rigidbody3D::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (!m_FreezeRotation) m_Spin = degreesPerSecond * DEG_TO_RAD;
    PushMotion();
}

void Rigidbody3D::AddImpulse(Vec3 impulse) {
    if (!m_Kinematic) SetVelocity(m_Velocity + impulse / std::max(m_Mass, MIN_MASS));
}

bool Rigidbody3D::IsSleeping() const {
    return m_Body && !m_Body->isActive();
}

void Rigidbody3D::OnEnable() {
    World3D::Get().Add(*this);
}

void Rigidbody3D::OnDisable() {
    Discard();
    // Without a remembered pose, the next `FollowTransform` takes the transform's position and
    // rotation whole.
    m_TransformPose.reset();
    World3D::Get().Remove(*this);
}

void Rigidbody3D::FollowTransform() {
    const Pose placed{GetTransform().Position(), GetTransform().Rotation()};
    if (placed == m_TransformPose) return;
    // Position and rotation are compared apart, so moving an object does not replace its simulated
    // rotation with the interpolated one on show. Setting the previous pose too makes the body
    // jump there instead of gliding.
    if (!m_TransformPose || placed.position != m_TransformPose->position)
        m_Pose.position = m_PreviousPose.position = placed.position;
    if (!m_TransformPose || placed.rotation != m_TransformPose->rotation)
        m_Pose.rotation = m_PreviousPose.rotation = placed.rotation;
    m_TransformPose = m_ShownPose = placed;
    if (m_Body)
        World3D::Get().Move(*m_Body, ToBullet(m_Pose.position + m_Pose.rotation * m_CenterOfMass, m_Pose.rotation));
}

// The colliders must be attached and synced by now, since their shapes and placements are read as
// they stand.
void Rigidbody3D::Build(const std::vector<Collider3D*>& colliders) {
    if (m_Body) return;
    m_CenterOfMass = {};
    for (Collider3D* collider : colliders) {
        if (collider->m_Rigidbody.Get() != this || !collider->m_Shape || collider->IsTrigger()) continue;
        m_Parts.push_back(collider);
        m_CenterOfMass += collider->m_Placement.position;
    }
    // A plain average of the placements, whatever the size of the parts: parts at x = 0 and x = 2
    // give 1, and become children at -1 and 1. With no parts the divisor is 1, and the centre
    // stays at the origin.
    m_CenterOfMass /= std::max<float>(m_Parts.size(), 1.f);

    m_Shape = std::make_unique<btCompoundShape>(false);
    for (const Collider3D* part : m_Parts) {
        m_Shape->addChildShape(ToBullet(part->m_Placement.position - m_CenterOfMass, part->m_Placement.rotation),
                               part->m_Shape.get());
    }

    const float mass = m_Kinematic ? 0.f : std::max(m_Mass, MIN_MASS);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, m_Shape.get());
    // Otherwise the inertia stays zero, which the solver takes to mean that nothing can turn the
    // body.
    if (!m_FreezeRotation && !m_Parts.empty()) {
        // A compound counts as its bounding box, which would make a ball roll too slowly.
        (m_Parts.size() == 1 ? m_Shape->getChildShape(0) : m_Shape.get())
            ->calculateLocalInertia(mass, info.m_localInertia);
    }
    info.m_startWorldTransform = ToBullet(m_Pose.position + m_Pose.rotation * m_CenterOfMass, m_Pose.rotation);
    info.m_linearDamping = Damping(m_LinearDrag);
    info.m_angularDamping = Damping(m_AngularDrag);
    info.m_linearSleepingThreshold = SLEEP_SPEED;
    info.m_angularSleepingThreshold = SLEEP_SPIN;

    m_Body = std::make_unique<btRigidBody>(info);
    m_Body->setUserPointer(this);
    // Without this flag the world would replace the body's scaled gravity with its own when the
    // body is added.
    m_Body->setFlags(m_Body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_Body->setGravity(ToBullet(Physics3D::GRAVITY * m_GravityScale));
    if (!m_Parts.empty()) m_Parts.front()->ApplySurface(*m_Body);
    PushMotion();
    World3D::Get().Insert(*m_Body, m_Kinematic ? World3D::KINEMATIC : World3D::DYNAMIC);
}

void Rigidbody3D::Discard() {
    // The world lets go of the body before it is freed, and the body goes before the compound it
    // points at.
    if (m_Body) World3D::Get().Erase(*m_Body);
    m_Body.reset();
    m_Shape.reset();
    m_Parts.clear();
}

void Rigidbody3D::PushMotion() {
    if (!m_Body || m_Kinematic) return;
    m_Body->setLinearVelocity(ToBullet(m_Velocity));
    m_Body->setAngularVelocity(ToBullet(m_Spin));
    // A sleeping body would not act on its new velocity.
    m_Body->activate();
}

// Needs a body in the solver, as `m_Body` is used unchecked.
void Rigidbody3D::AfterStep() {
    m_VelocityBeforeStep = std::exchange(m_Velocity, FromBullet(m_Body->getLinearVelocity()));
    m_Spin = FromBullet(m_Body->getAngularVelocity());
    m_PreviousPose = m_Pose;
    if (m_Kinematic) return;
    const btTransform& simulated = m_Body->getWorldTransform();
    m_Pose.rotation = FromBullet(simulated.getRotation());
    // With the centre one unit above the origin and no turn, a simulated height of 5 puts the
    // object at 4.
    m_Pose.position = FromBullet(simulated.getOrigin()) - m_Pose.rotation * m_CenterOfMass;
}

void Rigidbody3D::Interpolate(float fraction) {
    // Comes first, so that a move made from outside since the last write is taken in and not
    // overwritten.
    FollowTransform();
    // Equal poses skip the blend and its rounding, so a body at rest does not touch its transform
    // again.
    const Pose shown = m_PreviousPose == m_Pose ? m_Pose
                                                : Pose{Lerp(m_PreviousPose.position, m_Pose.position, fraction),
                                                       glm::slerp(m_PreviousPose.rotation, m_Pose.rotation, fraction)};
    if (shown == m_ShownPose) return;

    Transform& transform = GetTransform();
    transform.SetPosition(shown.position);
    transform.SetRotation(shown.rotation);
    m_ShownPose = shown;
    // Read back, because the transform may return slightly different values than were set, and
    // `FollowTransform` would take the difference for a move from outside.
    m_TransformPose = Pose{transform.Position(), transform.Rotation()};
}

}  // namespace Engine
