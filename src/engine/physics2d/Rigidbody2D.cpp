/*
 * Keeps a Box2D body and a transform in step, in both directions. Sync carries a transform moved
 * from outside into the body, and Interpolate writes a pose between the last two steps back. Both
 * note what the transform then reads, which is how an outside move is told from the physics' own
 * writing. The body is made by the first Sync after enabling, or by an earlier AddForce, and
 * destroyed on disabling.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>

#include "engine/physics2d/World2D.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// SetMassData would turn a mass of zero or less into 1.
constexpr float MIN_MASS = 1e-4f;

}  // namespace

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) {
    fields.Add("kinematic", &Rigidbody2D::m_Kinematic);
    fields.Add("mass", &Rigidbody2D::m_Mass);
    fields.Add("gravityScale", &Rigidbody2D::m_GravityScale);
    fields.Add("linearDrag", &Rigidbody2D::m_LinearDrag);
    fields.Add("angularDrag", &Rigidbody2D::m_AngularDrag);
    fields.Add("freezeRotation", &Rigidbody2D::m_FreezeRotation);
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    if (std::exchange(m_Kinematic, kinematic) == kinematic) return;
    if (kinematic) SetVelocity({});
    if (!m_Body) return;
    // SetVelocity stops only the linear motion.
    if (kinematic) m_Body->SetAngularVelocity(0.f);
    m_Body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    // SetType works the mass out from the shapes again, so ours has to be put back. For a
    // kinematic body this only marks the springs, whose stiffness depends on both masses.
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_GravityScale = scale;
    if (!m_Body) return;
    m_Body->SetGravityScale(scale);
    m_Body->SetAwake(true);
}

Vec2 Rigidbody2D::Position() const {
    const Vec2 placed = GetTransform().Position();
    // The simulated position counts only while the transform reads as last noted. With the body at
    // x = 1.2 and the transform showing 1, the result is 1.2; once the transform is set to 5, it
    // is 5, where the next Sync puts the body.
    return m_Body && placed == m_TransformPosition ? FromBox2D(m_Body->GetPosition()) : placed;
}

Vec2 Rigidbody2D::Velocity() const {
    return m_Body ? FromBox2D(m_Body->GetLinearVelocity()) : m_Velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    m_Velocity = velocity;
    if (m_Body) m_Body->SetLinearVelocity(ToBox2D(velocity));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!IsActiveAndEnabled()) return;
    // A component enabled since the last sync has no body yet.
    if (!m_Body) Sync();
    if (mode == ForceMode2D::Force) {
        m_Body->ApplyForceToCenter(ToBox2D(force), true);
    } else {
        m_Body->ApplyLinearImpulseToCenter(ToBox2D(force), true);
    }
}

bool Rigidbody2D::IsSleeping() const {
    return m_Body && !m_Body->IsAwake();
}

void Rigidbody2D::OnEnable() {
    World2D::Get().Add(*this);
}

void Rigidbody2D::OnDisable() {
    m_Velocity = Velocity();
    World2D::Get().Remove(*this);
    // The fixtures and joints on the body go with it, and World2D::SayGoodbye clears the pointers
    // to them.
    if (m_Body) World2D::Get().DestroyBody(*std::exchange(m_Body, nullptr));
}

void Rigidbody2D::Sync() {
    const Transform& transform = GetTransform();
    if (m_Body && transform.WorldVersion() == m_TransformVersion) return;

    // Position and rotation are compared apart, so that changing one keeps the simulated value of
    // the other. If the transform shows x = 1.9 while the body is at 2, turning the object leaves
    // the body at 2.
    const bool moved = !m_Body || Vec2(transform.Position()) != m_TransformPosition;
    const bool turned = !m_Body || transform.Rotation() != m_TransformRotation;
    // Comes before the pose is put together, which reads the noted position, and before the
    // return, so that a change of z alone is not compared again.
    NoteTransform();
    if (!moved && !turned) return;

    Pose pose = m_Body ? SimulatedPose() : Pose();
    if (moved) pose.position = m_TransformPosition;
    if (turned) pose.angle = PlaneAngle(transform);
    // With both poses at the new place, Interpolate does not sweep the object there from the old
    // one.
    m_PreviousPose = m_ShownPose = pose;

    if (m_Body) {
        World2D::Get().Teleport(*m_Body, pose.position, pose.angle);
        return;
    }
    b2BodyDef definition;
    definition.type = m_Kinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.position = ToBox2D(pose.position);
    definition.angle = pose.angle;
    definition.linearVelocity = ToBox2D(m_Velocity);
    definition.gravityScale = m_GravityScale;
    definition.linearDamping = std::max(m_LinearDrag, 0.f);
    definition.angularDamping = std::max(m_AngularDrag, 0.f);
    definition.fixedRotation = m_FreezeRotation;
    m_Body = &World2D::Get().CreateBody(definition);
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    World2D::Get().MarkSpringsStale();
    if (m_Kinematic) return;

    // The shapes give the centre and the distribution; the amount is ours.
    m_Body->ResetMassData();
    b2MassData data;
    m_Body->GetMassData(&data);
    const float mass = std::max(m_Mass, MIN_MASS);
    // Inertia scales with mass: shapes that give a mass of 4 and an inertia of 2 end up with 0.5
    // for a mass of 1. Without shapes there is nothing to scale.
    data.I = data.mass > 0.f && !m_FreezeRotation ? data.I * mass / data.mass : 0.f;
    data.mass = mass;
    m_Body->SetMassData(&data);
}

void Rigidbody2D::BeforeStep() {
    m_PreviousPose = SimulatedPose();
    m_Velocity = FromBox2D(m_Body->GetLinearVelocity());
}

void Rigidbody2D::Interpolate(float fraction) {
    if (!m_Body) return;
    // A move made since the step has to reach the body first, or the pose written below would undo
    // it.
    Sync();

    const Pose current = SimulatedPose();
    const Pose shown{Lerp(m_PreviousPose.position, current.position, fraction),
                     Lerp(m_PreviousPose.angle, current.angle, fraction)};
    if (shown == m_ShownPose) return;

    Transform& transform = GetTransform();
    const float depth = transform.Position().z;
    // This replaces the whole rotation, any tilt out of the plane included, so it is done only
    // when the angle changes.
    if (shown.angle != m_ShownPose.angle) transform.SetRotation(RotationZ(shown.angle * RAD_TO_DEG));
    transform.SetPosition({shown.position, depth});
    m_ShownPose = shown;
    NoteTransform();
}

void Rigidbody2D::NoteTransform() {
    const Transform& transform = GetTransform();
    m_TransformPosition = transform.Position();
    m_TransformRotation = transform.Rotation();
    m_TransformVersion = transform.WorldVersion();
}

Rigidbody2D::Pose Rigidbody2D::SimulatedPose() const {
    return {FromBox2D(m_Body->GetPosition()), m_Body->GetAngle()};
}

}  // namespace Engine
