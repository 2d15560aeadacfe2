#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

enum class ForceMode2D {
    Force,    ///< Acts throughout the next step.
    Impulse,  ///< Changes the velocity at once.
};

/// Lets the physics move its object, with the colliders on it and below it.
///
/// The transform shows a pose between the last two steps; `Position` is the simulated one, the same at any frame rate.
/// Moving the transform, or an ancestor, puts the body there. A kinematic body thus follows its parents.
class Rigidbody2D final : public Component {
public:
    static void Describe(Fields<Rigidbody2D>& fields);

    /// A kinematic body pushes others, and is moved only by its transform and its velocity.
    bool IsKinematic() const { return m_Kinematic; }
    /// A body that turns kinematic stops.
    void SetKinematic(bool kinematic);

    float Mass() const { return m_Mass; }
    void SetGravityScale(float scale);

    Vec2 Position() const;
    /// Units a second. It is kept while the body is switched off.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Ignored by a body that is kinematic or switched off.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// It has come to rest, and costs nothing until something touches it.
    bool IsSleeping() const;

private:
    friend class Collider2D;
    friend class ContactDispatcher;
    friend class SpringJoint2D;
    friend class World2D;

    struct Pose {
        Vec2 position;
        float angle = 0.f;  ///< Radians.

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Makes the body if need be, and moves it to a transform that was moved from outside.
    void Sync();
    void ApplyMass();
    void BeforeStep();
    void Interpolate(float fraction);
    void NoteTransform();
    Pose SimulatedPose() const;

    bool m_Kinematic = false;
    float m_Mass = 1.f;
    float m_GravityScale = 1.f;
    float m_LinearDrag = 0.f;  ///< The speed falls by this fraction of itself a second.
    float m_AngularDrag = 0.05f;
    bool m_FreezeRotation = false;

    b2Body* m_Body = nullptr;
    Vec2 m_Velocity;  ///< Before the last step, or while there is no body.
    Pose m_PreviousPose;
    Pose m_ShownPose;
    Vec2 m_TransformPosition;  ///< What the transform read when it was last written or followed.
    Quat m_TransformRotation;
    std::uint32_t m_TransformVersion = 0;
};

}  // namespace Engine
