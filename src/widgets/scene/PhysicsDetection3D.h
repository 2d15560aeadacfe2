/*
 * Raises one event for each of the enter, stay and exit callbacks of 3D triggers and collisions,
 * so that interested code subscribes here and need not implement the listener interface. No
 * contact is remembered or left out.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/ContactListener3D.h"

namespace Kestrune::Widgets {

/// Turns the 3D contacts of its object into events. A trigger's event carries the other collider.
class PhysicsDetection3D : public Engine::Component, public Engine::IContactListener3D {
public:
    Engine::Event<Engine::Collider3D&> TriggerEnter, TriggerStay, TriggerExit;
    // These carry the whole collision as a const reference, so listeners cannot alter it; the
    // trigger events pass a collider that can be modified.
    Engine::Event<const Engine::Collision3D&> CollisionEnter, CollisionStay, CollisionExit;

    void OnTriggerEnter3D(Engine::Collider3D& other) override { TriggerEnter.Raise(other); }
    void OnTriggerStay3D(Engine::Collider3D& other) override { TriggerStay.Raise(other); }
    void OnTriggerExit3D(Engine::Collider3D& other) override { TriggerExit.Raise(other); }
    void OnCollisionEnter3D(const Engine::Collision3D& collision) override { CollisionEnter.Raise(collision); }
    void OnCollisionStay3D(const Engine::Collision3D& collision) override { CollisionStay.Raise(collision); }
    void OnCollisionExit3D(const Engine::Collision3D& collision) override { CollisionExit.Raise(collision); }
};

}  // namespace Kestrune::Widgets
