#pragma once

#include <memory>
#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics2d/ContactDispatcher.h"
#include "engine/physics2d/SpringJoint2D.h"

namespace Engine {

/// The simulation behind the 2D components. For the runtime's own use.
///
/// Components only announce themselves; their bodies, shapes and joints are made by the next `Sync`, when the objects
/// are complete and in place, and in the order they came. The solver starts afresh whenever its last body goes, so a
/// scene plays the same whatever was simulated before it.
class World2D final : private b2DestructionListener {
public:
    /// The solver takes each fixed step in parts. In whole steps, stiff springs under a heavy load chatter for ever.
    static constexpr int SUBSTEPS = 2;
    static constexpr int VELOCITY_ITERATIONS = 6;
    static constexpr int POSITION_ITERATIONS = 2;

    static World2D& Get();

    void Add(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Add(SpringJoint2D& spring);
    void Remove(Rigidbody2D& body);
    void Remove(Collider2D& collider);
    void Remove(SpringJoint2D& spring);
    void MarkSpringsStale() { m_SpringsStale = true; }

    /// Brings the solver up to date with the components and their transforms.
    void Sync();
    void Step();
    void Interpolate();

    b2Body& CreateBody(const b2BodyDef& definition);
    void DestroyBody(b2Body& body);
    void Teleport(b2Body& body, Vec2 position, float angle);
    /// The solver does not look at what a sleeping body touches, so a change next to one must wake it.
    void WakeAround(b2Body& body);
    /// Visits every fixture that may reach into the box.
    void Query(const b2AABB& box, FunctionRef<void(b2Fixture&)> visit) const;

    /// Null while there is no body. For benchmarks.
    b2World* Solver() const { return m_Solver.get(); }

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    std::unique_ptr<b2World> m_Solver;
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<Collider2D*> m_Colliders;
    std::vector<SpringJoint2D*> m_Springs;
    ContactDispatcher m_Contacts;
    std::uint64_t m_StructureVersion = 0;
    bool m_AttachmentsStale = false;
    bool m_SpringsStale = false;
};

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// The transform's turn about z, in radians.
float PlaneAngle(const Transform& transform);

inline Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// Visits each touching contact of one collider's fixtures, with the other collider.
void ForEachTouch(std::span<b2Fixture* const> fixtures, FunctionRef<void(b2Contact&, Collider2D&)> visit);

}  // namespace Engine
