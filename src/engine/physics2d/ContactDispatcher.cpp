/*
 * Gathers touching pairs after each solver substep and hands them to a relay, which calls the
 * listeners once the step is over. FindListening has to run again when attachments change, since
 * it looks at the rigid body each collider belongs to; Collect then goes through that list alone.
 */
#include "engine/physics2d/ContactDispatcher.h"

#include "engine/physics2d/World2D.h"

namespace Engine {

using Listener = IContactListener2D;

ContactDispatcher::ContactDispatcher()
    : m_Relay({{&Listener::OnTriggerEnter2D, &Listener::OnTriggerStay2D, &Listener::OnTriggerExit2D},
               {&Listener::OnCollisionEnter2D, &Listener::OnCollisionStay2D, &Listener::OnCollisionExit2D}}) {}

void ContactDispatcher::FindListening(std::span<Collider2D* const> colliders) {
    m_Listening.clear();
    for (Collider2D* collider : colliders) {
        if (Relay::HasListener(*collider, collider->m_Rigidbody.Get())) m_Listening.push_back(collider);
    }
}

void ContactDispatcher::Collect() {
    for (const Ref<Collider2D>& collider : m_Listening) {
        if (collider) Collect(*collider);
    }
}

void ContactDispatcher::Collect(Collider2D& collider) {
    const auto velocity = [](const Collider2D& of) { return of.m_Rigidbody ? of.m_Rigidbody->m_Velocity : Vec2(); };
    ForEachTouch(collider.m_Fixtures, [&](b2Contact& contact, Collider2D& other) {
        Collision2D& collision = m_Relay.Note(collider, collider.m_Rigidbody.Get(), other);
        // Trigger callbacks receive only the other collider, so no figures are worked out for
        // them.
        if (collider.IsTrigger() || other.IsTrigger()) return;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B. With the other collider as A it
        // already points away from it; otherwise it is turned round.
        const bool otherIsFirst = &ColliderOf(*contact.GetFixtureA()) == &other;
        collision.point = FromBox2D(manifold.points[0]);
        collision.normal = FromBox2D(otherIsFirst ? manifold.normal : -manifold.normal);
        // Uses the velocities saved by BeforeStep, since the solver has already changed those of
        // the bodies.
        collision.relativeVelocity = velocity(other) - velocity(collider);
    });
}

}  // namespace Engine
