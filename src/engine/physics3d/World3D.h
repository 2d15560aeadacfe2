#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ContactRelay.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/ContactListener3D.h"

namespace Engine {

/// The simulation behind the 3D components. For the runtime's own use.
///
/// Components only announce themselves; their bodies and shapes are made by the next `Sync`, when the objects are
/// complete and in place. The solver exists only while there is a component.
class World3D {
public:
    /// What an object of the solver is, which decides what it can meet.
    enum Role { DYNAMIC = 1, KINEMATIC = 2, FIXED = 4, FIXED_TRIGGER = 8, MOVING_TRIGGER = 16 };

    static World3D& Get();
    /// `part` picks among a body's colliders.
    static Collider3D* ColliderOf(const btCollisionObject& object, int part);

    World3D();
    ~World3D();

    void Add(Rigidbody3D& body);
    void Add(Collider3D& collider);
    void Remove(Rigidbody3D& body);
    void Remove(Collider3D& collider);

    /// Brings the solver up to date with the components and their transforms.
    void Sync();
    void Step();
    void Interpolate();

    /// Each of these wakes the bodies that the change concerns.
    void Insert(btCollisionObject& object, Role role);
    void Erase(btCollisionObject& object);
    void Move(btCollisionObject& object, const btTransform& place);

    void CastRay(Vec3 from, Vec3 to, btCollisionWorld::RayResultCallback& callback) const;

private:
    struct Solver;
    using Relay = ContactRelay<IContactListener3D, Collider3D, Collision3D>;

    void WakeAround(const btCollisionObject& object);
    void ReleaseIdleSolver();
    void CollectContacts();
    void NoteContact(Collider3D& own, Collider3D& other, Vec3 point, Vec3 normal);

    std::unique_ptr<Solver> m_Solver;
    std::vector<Rigidbody3D*> m_Bodies;
    std::vector<Collider3D*> m_Colliders;
    Relay m_Relay;
    std::uint64_t m_StructureVersion = 0;
    bool m_AttachmentsStale = false;
};

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Engine
