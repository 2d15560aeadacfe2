/*
 * Owns the Box2D solver and lists the bodies, colliders and springs that take part. Sync brings
 * the solver in line with the scene: attachments first, then bodies, then the colliders and
 * springs that need them. Step syncs, saves the old poses, runs the substeps while collecting
 * contacts, and calls the listeners last. The solver exists only while it has a body.
 */
#include "engine/physics2d/World2D.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {

World2D& World2D::Get() {
    static World2D s_World;
    return s_World;
}

void World2D::Add(Rigidbody2D& body) {
    m_Bodies.push_back(&body);
    m_AttachmentsStale = true;
}

void World2D::Add(Collider2D& collider) {
    m_Colliders.push_back(&collider);
    m_AttachmentsStale = true;
}

void World2D::Add(SpringJoint2D& spring) {
    m_Springs.push_back(&spring);
}

void World2D::Remove(Rigidbody2D& body) {
    std::erase(m_Bodies, &body);
    m_AttachmentsStale = true;
}

// The other colliders keep their bodies, so the attachments need no new look.
void World2D::Remove(Collider2D& collider) {
    std::erase(m_Colliders, &collider);
}

void World2D::Remove(SpringJoint2D& spring) {
    std::erase(m_Springs, &spring);
}

void World2D::Sync() {
    const std::uint64_t structure = Scene::StructureVersion();
    // The exchange stands first so that the flag is cleared even when the structure has changed as
    // well.
    if (std::exchange(m_AttachmentsStale, false) || structure != m_StructureVersion) {
        m_StructureVersion = structure;
        for (Collider2D* collider : m_Colliders) collider->Attach();
        m_Contacts.FindListening(m_Colliders);
    }

    for (Rigidbody2D* body : m_Bodies) body->Sync();
    for (Collider2D* collider : m_Colliders) collider->Sync();
    // Comes after the bodies, since making one there marks the springs stale.
    if (std::exchange(m_SpringsStale, false)) {
        for (SpringJoint2D* spring : m_Springs) spring->Sync();
    }
}

void World2D::Step() {
    Sync();
    // Needs the Sync above, which gives every listed body its Box2D body.
    for (Rigidbody2D* body : m_Bodies) body->BeforeStep();
    // This and Dispatch run even without a solver, so the relay also gets a step in which nothing
    // touches.
    m_Contacts.BeginStep();
    if (m_Solver) {
        for (int substep = 0; substep < SUBSTEPS; ++substep) {
            m_Solver->Step(Time::FIXED_DELTA_TIME / SUBSTEPS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
            // Collecting after each substep also catches a pair that touches in one and has parted
            // by the next.
            m_Contacts.Collect();
        }
        // Automatic clearing is off, so a force acts through all the substeps and is dropped once
        // here.
        m_Solver->ClearForces();
    }
    // Listeners may destroy bodies, and with the last one the solver, so they run when no list
    // here is being walked.
    m_Contacts.Dispatch();
}

void World2D::Interpolate() {
    const float fraction = Time::FixedStepFraction();
    for (Rigidbody2D* body : m_Bodies) body->Interpolate(fraction);
}

b2Body& World2D::CreateBody(const b2BodyDef& definition) {
    if (!m_Solver) {
        m_Solver = std::make_unique<b2World>(ToBox2D(Physics2D::GRAVITY));
        // Box2D reports the joints and fixtures that go down with a body, so no component keeps a
        // pointer to them.
        m_Solver->SetDestructionListener(this);
        m_Solver->SetAutoClearForces(false);
    }
    return *m_Solver->CreateBody(&definition);
}

void World2D::DestroyBody(b2Body& body) {
    m_Solver->DestroyBody(&body);
    if (m_Solver->GetBodyCount() == 0) m_Solver.reset();
}

void World2D::Teleport(b2Body& body, Vec2 position, float angle) {
    // Neighbours are woken while the contacts are still those of the old place; a box that slept
    // on this body would otherwise stay in mid-air.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    body.SetTransform(ToBox2D(position), angle);
    WakeAround(body);
}

void World2D::WakeAround(b2Body& body) {
    body.SetAwake(true);
    // Other bodies wake what they touch during the step. A static one does not, so whatever is
    // near its fixtures is woken by hand.
    if (body.GetType() != b2_staticBody) return;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        Query(fixture->GetAABB(0), [](b2Fixture& other) { other.GetBody()->SetAwake(true); });
    }
}

// Visits fixtures whose stored bounding boxes overlap the given one, which is coarser than the
// shapes themselves. Without a solver it visits none.
void World2D::Query(const b2AABB& box, FunctionRef<void(b2Fixture&)> visit) const {
    struct Visitor final : b2QueryCallback {
        explicit Visitor(FunctionRef<void(b2Fixture&)> visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        FunctionRef<void(b2Fixture&)> visit;
    };

    Visitor visitor(visit);
    if (m_Solver) m_Solver->QueryAABB(&visitor, box);
}

// Called for joints that go with a body, not for those ended by DestroyJoint. The pointer is the
// one SpringJoint2D::Sync stored.
void World2D::SayGoodbye(b2Joint* joint) {
    reinterpret_cast<SpringJoint2D*>(joint->GetUserData().pointer)->m_Joint = nullptr;
}

void World2D::SayGoodbye(b2Fixture* fixture) {
    Collider2D& collider = ColliderOf(*fixture);
    // A collider's fixtures share one body and go together, so the first report clears the whole
    // list.
    collider.m_Fixtures.clear();
    collider.MarkShapeChanged();
}

float PlaneAngle(const Transform& transform) {
    const Vec3 right = transform.Right();
    // The angle of the object's x axis as seen in the plane, from -pi to pi: an axis pointing
    // along (0, 1) gives pi / 2.
    return std::atan2(right.y, right.x);
}

// Expects the fixtures of a single collider. A pair made of several fixtures can be visited more
// than once.
void ForEachTouch(std::span<b2Fixture* const> fixtures, FunctionRef<void(b2Contact&, Collider2D&)> visit) {
    if (fixtures.empty()) return;
    const Collider2D& own = ColliderOf(*fixtures.front());
    for (b2ContactEdge* edge = fixtures.front()->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // A contact exists as soon as the bounding boxes overlap, before the shapes meet.
        if (!contact.IsTouching()) continue;
        Collider2D& first = ColliderOf(*contact.GetFixtureA());
        Collider2D& second = ColliderOf(*contact.GetFixtureB());
        // The list belongs to the body, which can carry several colliders, so contacts of the
        // others are passed over.
        if (&first == &own || &second == &own) visit(contact, &first == &own ? second : first);
    }
}

}  // namespace Engine
