#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Layers.h"

class b2Fixture;

namespace Engine {

class ShapeBuilder;

/// Which contacts a query reports.
struct ContactFilter2D {
    LayerMask layers = LayerMask::Everything();
    /// Whether contacts count in which either collider is a trigger.
    bool useTriggers = true;
};

/// A shape in its object's x-y plane, which follows the transform's scale. It belongs to the nearest enabled
/// `Rigidbody2D` on or above its object; without one it stands fixed wherever its transform is.
class Collider2D : public Component {
public:
    static void Describe(Fields<Collider2D>& fields);

    /// A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);

    Ref<Rigidbody2D> AttachedBody() const;

    /// Fills `contacts` with the colliders that touched this one in the last step, sleeping ones too, and returns how
    /// many it wrote.
    int GetContacts(const ContactFilter2D& filter, std::span<Ref<Collider2D>> contacts) const;

protected:
    /// The shape is built again before the next step or query.
    void MarkShapeChanged() { m_ShapeChanged = true; }

private:
    friend class ContactDispatcher;
    friend class World2D;

    virtual void BuildShapes(ShapeBuilder& builder) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    void Attach();
    void Sync();
    void FollowWithOwnBody();
    glm::mat3x2 LocalToBody() const;
    void DestroyFixtures();
    void Detach();

    bool m_Trigger = false;
    Vec2 m_Offset;
    float m_Friction = 0.4f;   ///< Two colliders rub by the geometric mean of theirs.
    float m_Bounciness = 0.f;  ///< 0..1. Two colliders bounce by the greater of theirs.

    Ref<Rigidbody2D> m_Rigidbody;
    b2Body* m_OwnBody = nullptr;  ///< Static; only while there is no rigid body.
    std::vector<b2Fixture*> m_Fixtures;
    glm::mat3x2 m_LocalToBody;
    std::uint32_t m_TransformVersion = 0;
    bool m_ShapeChanged = true;
};

}  // namespace Engine
