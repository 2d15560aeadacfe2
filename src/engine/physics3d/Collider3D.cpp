/*
 * Keeps a collider's shape in step with its transform and decides what carries it in the solver.
 * `Attach` settles the body first, since `Sync` measures the placement against it; `Sync` then
 * drops a shape that no longer fits and builds the next. A solid shape on a body becomes a part in
 * `Rigidbody3D::Build`, while a trigger or a collider without a body gets a collision object of
 * its own. Both carriers hold bare pointers to the shape, so they must leave the solver before it
 * is freed.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/physics/AttachedBody.h"
#include "engine/physics3d/World3D.h"

namespace Engine {

namespace {

/// Rounding alone must not rebuild a shape, which would drop its contacts.
constexpr float TOLERANCE = 1e-3f;
// If any axis is scaled down to this or less, no shape is built and the collider is empty.
constexpr float MIN_SCALE = 1e-6f;

}  // namespace

void Collider3D::Describe(Fields<Collider3D>& fields) {
    fields.Add("trigger", &Collider3D::m_Trigger);
    fields.Add("offset", &Collider3D::m_Offset);
    fields.Add("friction", &Collider3D::m_Friction);
    fields.Add("bounciness", &Collider3D::m_Bounciness);
}

Collider3D::Collider3D() = default;
Collider3D::~Collider3D() = default;

void Collider3D::SetTrigger(bool trigger) {
    if (std::exchange(m_Trigger, trigger) != trigger) DiscardShape();
}

Ref<Rigidbody3D> Collider3D::AttachedBody() const {
    return FindAttachedBody<Rigidbody3D>(*this);
}

Bounds Collider3D::WorldBounds() const {
    World3D::Get().Sync();
    if (!m_Shape) return {GetTransform().Position(), GetTransform().Position()};
    const Rigidbody3D::Pose pose = WorldPose();
    btVector3 min, max;
    m_Shape->getAabb(ToBullet(pose.position, pose.rotation), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void Collider3D::OnEnable() {
    World3D::Get().Add(*this);
}

void Collider3D::OnDisable() {
    DiscardShape();
    m_Rigidbody = {};
    World3D::Get().Remove(*this);
}

void Collider3D::DiscardShape() {
    // This asks for the object, not for `m_Trigger`, which `SetTrigger` has already changed by
    // now. A trigger's own object goes without disturbing the body.
    if (m_OwnObject) {
        World3D::Get().Erase(*m_OwnObject);
    } else if (m_Shape && m_Rigidbody) {
        m_Rigidbody->Discard();
    }
    m_OwnObject.reset();
    m_Shape.reset();
    m_Built = false;
}

void Collider3D::RebuildShape() {
    DiscardShape();
    if (!IsActiveAndEnabled()) return;
    Attach();
    // On a body the shape has to wait, as the body must be built again along with it.
    if (!m_Rigidbody) Sync();
}

void Collider3D::Attach() {
    const Ref<Rigidbody3D> body = AttachedBody();
    // A body that was destroyed compares equal to none.
    if (body == m_Rigidbody && static_cast<bool>(body) == m_OnBody) return;
    // `m_Rigidbody` must still name the old body here, so that the old body lets go of the shape.
    DiscardShape();
    m_Rigidbody = body;
    m_OnBody = static_cast<bool>(body);
}

void Collider3D::Sync() {
    const Transform& transform = GetTransform();
    // An object of its own on a body must follow the simulated pose even when the transform has
    // not changed.
    const bool followsBody = m_OwnObject && m_Rigidbody;
    if (m_Built && transform.WorldVersion() == m_TransformVersion && !followsBody) return;
    m_TransformVersion = transform.WorldVersion();

    const Rigidbody3D::Pose placement = PlacementNow();
    // The dot product is the cosine of half the angle between the rotations, so the limit of
    // 0.99999 lets about half a degree pass. `abs` is there because a quaternion and its negative
    // are the same rotation.
    const bool shifted = glm::distance(placement.position, m_Placement.position) > TOLERANCE ||
                         std::abs(glm::dot(placement.rotation, m_Placement.rotation)) < 1.f - TOLERANCE / 100.f;
    const bool rescaled = glm::distance(transform.WorldScale(), m_Scale) > TOLERANCE * glm::length(m_Scale);
    // A part's place is fixed within the body's compound, so a shift means a rebuild; an object of
    // its own is simply moved.
    if (rescaled || (shifted && m_Rigidbody && !m_Trigger)) DiscardShape();
    // A built part keeps the placement it was built with, so small shifts add up against that
    // until they exceed the tolerance.
    if (!m_Built || m_OwnObject) m_Placement = placement;

    // Set even if no shape results, so an empty collider is not tried again on each call.
    if (!std::exchange(m_Built, true)) {
        m_Scale = transform.WorldScale();
        if (glm::all(glm::greaterThan(glm::abs(m_Scale), Vec3(MIN_SCALE)))) m_Shape = BuildShape(m_Scale, m_OnBody);
        // A body built without this part must be built again to include it.
        if (m_Shape && m_Rigidbody && !m_Trigger) m_Rigidbody->Discard();
    }
    if (m_Shape && (m_Trigger || !m_Rigidbody)) PlaceOwnObject();
}

void Collider3D::PlaceOwnObject() {
    const Rigidbody3D::Pose pose = WorldPose();
    const btTransform place = ToBullet(pose.position, pose.rotation);
    if (m_OwnObject) return World3D::Get().Move(*m_OwnObject, place);

    m_OwnObject = std::make_unique<btCollisionObject>();
    m_OwnObject->setCollisionShape(m_Shape.get());
    m_OwnObject->setWorldTransform(place);
    m_OwnObject->setUserPointer(this);
    ApplySurface(*m_OwnObject);
    World3D::Get().Insert(*m_OwnObject, !m_Trigger    ? World3D::FIXED
                                        : m_Rigidbody ? World3D::MOVING_TRIGGER
                                                      : World3D::FIXED_TRIGGER);
}

Rigidbody3D::Pose Collider3D::PlacementNow() const {
    const Transform& transform = GetTransform();
    if (m_Rigidbody && &m_Rigidbody->Object() == &Object()) return {m_Offset * transform.WorldScale()};
    const Rigidbody3D::Pose world{transform.TransformPoint(m_Offset), transform.Rotation()};
    if (!m_Rigidbody) return world;
    // For a unit quaternion the conjugate is the inverse. With an unturned body at x = 10 and the
    // shape at x = 12, the placement is x = 2.
    const Quat toBody = glm::conjugate(m_Rigidbody->GetTransform().Rotation());
    return {toBody * (world.position - m_Rigidbody->GetTransform().Position()), toBody * world.rotation};
}

Rigidbody3D::Pose Collider3D::WorldPose() const {
    if (!m_Rigidbody) return m_Placement;
    // This is the simulated pose; the transform may show one between two steps.
    const Rigidbody3D::Pose& body = m_Rigidbody->m_Pose;
    return {body.position + body.rotation * m_Placement.position, body.rotation * m_Placement.rotation};
}

// Frictions 0.4 and 0.9 go in as about 0.632 and 0.949, whose product is 0.6, their geometric
// mean. A negative friction counts as 0, since its root would be NaN.
void Collider3D::ApplySurface(btCollisionObject& object) const {
    // The solver multiplies the two frictions.
    object.setFriction(std::sqrt(std::max(m_Friction, 0.f)));
    object.setRestitution(m_Bounciness);
}

}  // namespace Engine
