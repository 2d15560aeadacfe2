/*
 * Passes the enter, stay and exit callbacks for 2D triggers and collisions on to one event each,
 * so that other code can react without being a contact listener itself. It keeps no state and
 * filters nothing.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactListener2D.h"

namespace Kestrune::Widgets {

/// Turns the 2D contacts of its object into events. A trigger's event carries the other collider.
class PhysicsDetection2D : public Engine::Component, public Engine::IContactListener2D {
public:
    Engine::Event<Engine::Collider2D&> TriggerEnter, TriggerStay, TriggerExit;
    // Listeners can only read the collision, as it is const, whereas the trigger events hand over
    // a collider that they may change.
    Engine::Event<const Engine::Collision2D&> CollisionEnter, CollisionStay, CollisionExit;

    void OnTriggerEnter2D(Engine::Collider2D& other) override { TriggerEnter.Raise(other); }
    void OnTriggerStay2D(Engine::Collider2D& other) override { TriggerStay.Raise(other); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { TriggerExit.Raise(other); }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { CollisionEnter.Raise(collision); }
    void OnCollisionStay2D(const Engine::Collision2D& collision) override { CollisionStay.Raise(collision); }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override { CollisionExit.Raise(collision); }
};

}  // namespace Kestrune::Widgets
