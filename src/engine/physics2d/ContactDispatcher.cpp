#include "engine/physics2d/ContactDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics2d/World2D.h"

namespace Engine {

void ContactDispatcher::FindListening(std::span<Collider2D* const> colliders) {
    m_Listening.clear();
    for (Collider2D* collider : colliders) {
        const Rigidbody2D* body = collider->m_Rigidbody.Get();
        const bool bodyIsElsewhere = body && &body->Object() != &collider->Object();
        if (collider->GetComponent<IContactListener2D>() ||
            (bodyIsElsewhere && body->GetComponent<IContactListener2D>())) {
            m_Listening.push_back(collider);
        }
    }
}

void ContactDispatcher::Dispatch() {
    std::swap(m_Touches, m_PreviousTouches);
    m_Touches.clear();
    for (const Ref<Collider2D>& collider : m_Listening) {
        if (collider) Collect(*collider);
    }

    for (const Touch& touch : m_PreviousTouches) {
        if (Contains(m_Touches, touch)) continue;
        Touch ended = touch;
        ended.collision = {touch.collision.collider, touch.collision.ownCollider};
        Send(ended, Stage::Exit);
    }
    for (const Touch& touch : m_Touches) Send(touch, Contains(m_PreviousTouches, touch) ? Stage::Stay : Stage::Enter);
}

void ContactDispatcher::Collect(Collider2D& collider) {
    const auto velocity = [](const Collider2D& of) { return of.m_Rigidbody ? of.m_Rigidbody->m_Velocity : Vec2(); };
    ForEachTouch(collider.m_Fixtures, [&](b2Contact& contact, Collider2D& other) {
        Touch touch{
            collider.InstanceId(), other.InstanceId(), collider.IsTrigger() || other.IsTrigger(), {other, collider}};
        if (Contains(m_Touches, touch)) return;
        if (!touch.trigger) {
            b2WorldManifold manifold;
            contact.GetWorldManifold(&manifold);
            const bool otherIsFirst = &ColliderOf(*contact.GetFixtureA()) == &other;
            touch.collision.point = FromBox2D(manifold.points[0]);
            touch.collision.normal = FromBox2D(otherIsFirst ? manifold.normal : -manifold.normal);
            touch.collision.relativeVelocity = velocity(other) - velocity(collider);
        }
        m_Touches.push_back(touch);
    });
}

bool ContactDispatcher::Contains(const std::vector<Touch>& touches, const Touch& touch) {
    return std::ranges::any_of(touches, [&](const Touch& other) {
        return other.ownId == touch.ownId && other.otherId == touch.otherId && other.trigger == touch.trigger;
    });
}

void ContactDispatcher::Send(const Touch& touch, Stage stage) {
    const Collider2D* own = touch.collision.ownCollider.Get();
    if (!own) return;
    const Ref<SceneObject> object = own->Object();
    const Ref<SceneObject> bodyObject = own->m_Rigidbody ? &own->m_Rigidbody->Object() : nullptr;
    const bool bodyIsElsewhere = bodyObject && bodyObject != object;
    SendTo(object, touch, stage);
    if (bodyIsElsewhere) SendTo(bodyObject, touch, stage);
}

void ContactDispatcher::SendTo(Ref<SceneObject> object, const Touch& touch, Stage stage) {
    using Listener = IContactListener2D;
    static constexpr std::array ON_TRIGGER{&Listener::OnTriggerEnter2D, &Listener::OnTriggerStay2D,
                                           &Listener::OnTriggerExit2D};
    static constexpr std::array ON_COLLISION{&Listener::OnCollisionEnter2D, &Listener::OnCollisionStay2D,
                                             &Listener::OnCollisionExit2D};

    const Collision2D& collision = touch.collision;
    for (std::size_t i = 0; object && collision.collider && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* listener = dynamic_cast<Listener*>(&component);
        if (!listener || !component.IsActiveAndEnabled()) continue;
        Guarded(component, [&] {
            if (touch.trigger) {
                (listener->*ON_TRIGGER[static_cast<std::size_t>(stage)])(*collision.collider);
            } else {
                (listener->*ON_COLLISION[static_cast<std::size_t>(stage)])(collision);
            }
        });
    }
}

}  // namespace Engine
