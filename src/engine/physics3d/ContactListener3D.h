#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Collider3D;

struct ContactPoint3D {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// Two solid colliders that touch, as one of them sees it. On exit it has no points and no velocity.
struct Collision3D {
    static constexpr int MAX_POINTS = 4;

    std::span<const ContactPoint3D> Contacts() const { return std::span(points).first(pointCount); }

    Ref<Collider3D> collider;  ///< The other one.
    Ref<Collider3D> ownCollider;
    Vec3 relativeVelocity;  ///< Of the other body as seen from this one, before the step.
    std::array<ContactPoint3D, MAX_POINTS> points;
    int pointCount = 0;
};

/// For an enabled component that wants the contacts of its object's colliders, and of those attached to its object's
/// body. Two solid colliders meet when one belongs to a dynamic body; for a trigger, a kinematic body is enough.
///
/// The calls come as those of `IContactListener2D` do, and may likewise change or destroy anything.
class IContactListener3D {
public:
    virtual void OnTriggerEnter3D(Collider3D& /*other*/) {}
    virtual void OnTriggerStay3D(Collider3D& /*other*/) {}
    virtual void OnTriggerExit3D(Collider3D& /*other*/) {}
    virtual void OnCollisionEnter3D(const Collision3D& /*collision*/) {}
    virtual void OnCollisionStay3D(const Collision3D& /*collision*/) {}
    virtual void OnCollisionExit3D(const Collision3D& /*collision*/) {}

protected:
    ~IContactListener3D() = default;
};

}  // namespace Engine
