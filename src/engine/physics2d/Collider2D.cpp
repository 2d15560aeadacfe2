/*
 * Keeps a collider's Box2D fixtures in line with its settings, transform and body. The fixtures
 * hang on the nearest enabled `Rigidbody2D`, or on a body the collider makes for itself when there
 * is none. `Attach` chooses between them and `Sync` then builds the fixtures, but only when the
 * shape has really changed. `Detach` undoes both.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>

#include "engine/physics/AttachedBody.h"
#include "engine/physics2d/ShapeBuilder.h"
#include "engine/physics2d/World2D.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

/// Rounding alone must not rebuild a shape, which would drop its contacts.
bool NearlyEqual(const glm::mat3x2& a, const glm::mat3x2& b) {
    constexpr float TOLERANCE = 1e-4f;
    for (int column = 0; column < 3; ++column) {
        if (glm::any(glm::greaterThan(glm::abs(a[column] - b[column]), Vec2(TOLERANCE)))) return false;
    }
    return true;
}

}  // namespace

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Add("trigger", &Collider2D::m_Trigger);
    fields.Add("offset", &Collider2D::m_Offset);
    fields.Add("friction", &Collider2D::m_Friction);
    fields.Add("bounciness", &Collider2D::m_Bounciness);
}

void Collider2D::SetTrigger(bool trigger) {
    if (std::exchange(m_Trigger, trigger) != trigger) MarkShapeChanged();
}

Ref<Rigidbody2D> Collider2D::AttachedBody() const {
    return FindAttachedBody<Rigidbody2D>(*this);
}

int Collider2D::GetContacts(const ContactFilter2D& filter, std::span<Ref<Collider2D>> contacts) const {
    std::size_t count = 0;
    ForEachTouch(m_Fixtures, [&](b2Contact&, Collider2D& other) {
        // Once the span is full, further contacts are dropped, so the result never exceeds its
        // size.
        if (count == contacts.size() || !filter.layers.Contains(other.Object().Layer())) return;
        if (!filter.useTriggers && (m_Trigger || other.m_Trigger)) return;
        // A collider may touch with several fixtures, but is listed once.
        if (std::ranges::count(contacts.first(count), Ref<Collider2D>(other)) == 0) contacts[count++] = other;
    });
    return static_cast<int>(count);
}

void Collider2D::OnEnable() {
    World2D::Get().Add(*this);
}

void Collider2D::OnDisable() {
    World2D::Get().Remove(*this);
    Detach();
}

void Collider2D::Attach() {
    const Ref<Rigidbody2D> body = AttachedBody();
    // Also returns when both are null, so a collider without a rigidbody keeps its own body and
    // fixtures.
    if (body == m_Rigidbody) return;
    Detach();
    m_Rigidbody = body;
}

void Collider2D::Detach() {
    DestroyFixtures();
    // The mass is worked out again without this collider, so its fixtures must be gone first.
    if (m_Rigidbody && m_Rigidbody->m_Body) m_Rigidbody->ApplyMass();
    m_Rigidbody = {};
    if (m_OwnBody) World2D::Get().DestroyBody(*std::exchange(m_OwnBody, nullptr));
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* fixture : m_Fixtures) fixture->GetBody()->DestroyFixture(fixture);
    m_Fixtures.clear();
    // Makes the next `Sync` build anew even if the transform has not moved, as after a change of
    // body.
    MarkShapeChanged();
}

void Collider2D::Sync() {
    const std::uint32_t version = GetTransform().WorldVersion();
    // The cheap way out for a collider that has not moved since the last call.
    if (!m_ShapeChanged && version == m_TransformVersion) return;
    m_TransformVersion = version;

    if (!m_Rigidbody) FollowWithOwnBody();
    const glm::mat3x2 localToBody = LocalToBody();
    // A collider moving together with its rigidbody gets a new version but the same matrix, and
    // keeps its fixtures. The comparison is with the matrix last built from, so small shifts
    // cannot add up unnoticed.
    if (!m_ShapeChanged && NearlyEqual(localToBody, m_LocalToBody)) return;

    DestroyFixtures();
    m_LocalToBody = localToBody;
    // Cleared after `DestroyFixtures`, which marks the shape as changed; the other way round, each
    // call would rebuild.
    m_ShapeChanged = false;

    b2FixtureDef definition;
    definition.isSensor = m_Trigger;
    definition.friction = std::max(m_Friction, 0.f);
    definition.restitution = m_Bounciness;
    definition.density = 1.f;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    b2Body& body = m_Rigidbody ? *m_Rigidbody->m_Body : *m_OwnBody;
    const auto addFixture = [&](const b2Shape& shape) {
        definition.shape = &shape;
        m_Fixtures.push_back(body.CreateFixture(&definition));
    };
    ShapeBuilder builder(localToBody, addFixture);
    BuildShapes(builder);

    if (m_Rigidbody) m_Rigidbody->ApplyMass();
    World2D::Get().WakeAround(body);
}

void Collider2D::FollowWithOwnBody() {
    const Vec2 position = GetTransform().Position();
    const float angle = PlaneAngle(GetTransform());
    if (!m_OwnBody) m_OwnBody = &World2D::Get().CreateBody({});
    // Skips the teleport when only something else about the transform changed, such as its scale.
    if (position != FromBox2D(m_OwnBody->GetPosition()) || angle != m_OwnBody->GetAngle()) {
        World2D::Get().Teleport(*m_OwnBody, position, angle);
    }
}

glm::mat3x2 Collider2D::LocalToBody() const {
    const Transform& transform = GetTransform();
    const Vec2 scale = transform.WorldScale();
    if (!m_Rigidbody || &m_Rigidbody->Object() == &Object()) {
        // The body shares the collider's place and angle, so only scale and offset remain: scale
        // (2, 3) with offset (1, 1) puts the centre at (2, 3).
        return {Vec2(scale.x, 0.f), Vec2(0.f, scale.y), m_Offset * scale};
    }

    const Transform& body = m_Rigidbody->GetTransform();
    const Mat4& toWorld = transform.LocalToWorld();
    // The offset point relative to the body's position. With the position taken out, it can be
    // turned into the body's frame as a direction, like the two axes.
    const Vec3 origin = transform.TransformPoint({m_Offset, 0.f}) - body.Position();
    return {Vec2(body.InverseTransformDirection(toWorld[0])), Vec2(body.InverseTransformDirection(toWorld[1])),
            Vec2(body.InverseTransformDirection(origin))};
}

}  // namespace Engine
