#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Collider2D;

/// Two solid colliders that touch, as one of them sees it. The figures are zero on exit.
struct Collision2D {
    Ref<Collider2D> collider;  ///< The other one.
    Ref<Collider2D> ownCollider;
    Vec2 point;
    Vec2 normal;            ///< Away from the other collider.
    Vec2 relativeVelocity;  ///< Of the other body as seen from this one, before the step.
};

/// For an enabled component that wants the contacts of its object's colliders, and of those attached to its object's
/// body. At least one of two colliders must belong to a dynamic body for them to meet.
///
/// The calls come after each physics step, once per pair of colliders: enter on the first step, stay on each later one,
/// exit when they part or the other is switched off (not when it is destroyed). They may change or destroy anything.
class IContactListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    ~IContactListener2D() = default;
};

}  // namespace Engine
