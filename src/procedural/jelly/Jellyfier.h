#pragma once

#include <vector>

#include "engine/physics3d/ContactListener3D.h"
#include "engine/render/MeshFilter.h"
#include "procedural/jelly/JellyVertex.h"

namespace Kestrune::JellyPhysics {

/// Makes its object's mesh wobble when a 3D collision begins or something presses on it. It works on a copy of the
/// mesh.
class Jellyfier final : public Engine::Component, public Engine::IContactListener3D {
public:
    static void Describe(Engine::Fields<Jellyfier>& fields);

    float GetBounceSpeed() const { return bounceSpeed; }
    void SetBounceSpeed(float value) { bounceSpeed = value; }
    float GetFallForce() const { return fallForce; }
    void SetFallForce(float value) { fallForce = value; }
    float GetStiffness() const { return stiffness; }
    void SetStiffness(float value) { stiffness = value; }
    float GetFriction() const { return friction; }
    void SetFriction(float value) { friction = value; }

    /// Takes the mesh as it is now for the shape at rest. It runs at start.
    void GetVertices();
    /// Moves every vertex by one frame and rewrites the mesh. It runs every frame.
    void UpdateVertices();
    /// `point` is in the world.
    void ApplyPressureToPoint(Engine::Vec3 point, float pressure);

private:
    void OnCreate() override;
    void OnStart() override { GetVertices(); }
    void OnUpdate() override { UpdateVertices(); }
    void OnCollisionEnter3D(const Engine::Collision3D& collision) override;

    // A scene must set these three.
    float bounceSpeed = -1.f;  ///< The spring's strength: the square of its angular frequency.
    float fallForce = -1.f;    ///< The pressure of a poke, and of a contact at rest.
    float stiffness = -1.f;    ///< The fraction of the speed that is lost in a second.
    float friction = 0.1f;     ///< A contact presses at its point scaled by 1 + this about the world's origin.

    Engine::Ref<Engine::Mesh> mesh;
    std::vector<JellyVertex> jellyVertices;
    std::vector<Engine::Vec3> currentMeshVertices;
};

}  // namespace Kestrune::JellyPhysics
