#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider3D;

/// Lets the physics move its object, with the colliders on it and below it.
///
/// The transform shows a pose between the last two steps. Moving the transform, or an ancestor, puts the body there.
/// Stored: "kinematic", "mass", "gravityScale", "linearDrag", "angularDrag", "freezeRotation", "velocity".
class Rigidbody3D final : public Component {
public:
    static void Describe(Fields<Rigidbody3D>& fields);

    Rigidbody3D();
    ~Rigidbody3D() override;

    /// A kinematic body pushes others, and is moved only by its transform.
    bool IsKinematic() const { return m_Kinematic; }
    /// A body that turns kinematic stops.
    void SetKinematic(bool kinematic);
    float Mass() const { return m_Mass; }

    /// Units a second. It is kept while the body is switched off.
    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    /// Degrees a second about each of the world's axes.
    void SetAngularVelocity(Vec3 degreesPerSecond);
    /// Changes the velocity at once, by the impulse over the mass. A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);
    /// It has come to rest, and costs nothing until something touches it.
    bool IsSleeping() const;

private:
    friend class Collider3D;
    friend class World3D;

    struct Pose {
        Vec3 position;
        Quat rotation;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Moves the body to a transform that was moved from outside.
    void FollowTransform();
    /// Makes the solver's body from the solid colliders, unless it is there.
    void Build(const std::vector<Collider3D*>& colliders);
    /// Takes the solver's body away; the next `Build` makes it again as it was, with the colliders as they are then.
    void Discard();
    void PushMotion();
    void AfterStep();
    void Interpolate(float fraction);

    bool m_Kinematic = false;
    float m_Mass = 1.f;
    float m_GravityScale = 1.f;
    float m_LinearDrag = 0.f;  ///< The speed falls by this fraction of itself a second.
    float m_AngularDrag = 0.05f;
    bool m_FreezeRotation = false;

    Vec3 m_Velocity;
    Vec3 m_VelocityBeforeStep;
    Vec3 m_Spin;  ///< Radians a second.
    Pose m_Pose;
    Pose m_PreviousPose;
    Pose m_ShownPose;
    std::optional<Pose> m_TransformPose;  ///< What the transform read when it was last written or followed.

    std::vector<Collider3D*> m_Parts;  ///< One for each child of the shape.
    Vec3 m_CenterOfMass;               ///< In the object's turned but unscaled space.
    std::unique_ptr<btCompoundShape> m_Shape;
    std::unique_ptr<btRigidBody> m_Body;
};

}  // namespace Engine
