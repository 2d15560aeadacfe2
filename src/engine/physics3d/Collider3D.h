#pragma once

#include <memory>

#include "engine/physics3d/Rigidbody3D.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

/// A shape that follows its transform's scale. It belongs to the nearest enabled `Rigidbody3D` on or above its object;
/// without one it stands fixed wherever its transform is. A body rubs and bounces as its first solid collider says.
///
/// Stored: "trigger", "offset", "friction", "bounciness".
class Collider3D : public Component {
public:
    static void Describe(Fields<Collider3D>& fields);

    ~Collider3D() override;

    /// A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);

    Ref<Rigidbody3D> AttachedBody() const;
    /// The axis-aligned box around the shape; a point for one that is empty or switched off.
    Bounds WorldBounds() const;

protected:
    Collider3D();

    /// Drops the shape. It is built again by the next step or query.
    void DiscardShape();
    /// The same, built at once unless it is part of a body.
    void RebuildShape();

private:
    friend class Rigidbody3D;
    friend class World3D;

    /// Around the origin, with the scale applied, which is nowhere zero. Null for an empty shape.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale, bool onBody) = 0;

    void OnEnable() override;
    void OnDisable() override;

    void Attach();
    void Sync();
    /// Creates or moves the object of a collider that is not part of a body's shape.
    void PlaceOwnObject();
    Rigidbody3D::Pose PlacementNow() const;
    Rigidbody3D::Pose WorldPose() const;
    void ApplySurface(btCollisionObject& object) const;

    bool m_Trigger = false;
    Vec3 m_Offset;             ///< Of the shape from the object's origin, in local units.
    float m_Friction = 0.6f;   ///< Two colliders rub by the geometric mean of theirs.
    float m_Bounciness = 0.f;  ///< 0..1. Two colliders bounce by the greater of theirs.

    Ref<Rigidbody3D> m_Rigidbody;
    Rigidbody3D::Pose m_Placement;  ///< In the body's space, or without one in the world.
    Vec3 m_Scale;
    std::unique_ptr<btCollisionShape> m_Shape;
    std::unique_ptr<btCollisionObject> m_OwnObject;
    std::uint32_t m_TransformVersion = 0;
    bool m_OnBody = false;
    bool m_Built = false;
    bool m_HasListener = false;
};

}  // namespace Engine
