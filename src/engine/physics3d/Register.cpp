/*
 * Registers the 3D components and ties the shared `World3D` to two phases: one steps the
 * simulation, the other writes the poses between steps to the transforms.
 */
#include "engine/physics3d/Register.h"

#include "engine/app/Registry.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "engine/physics3d/World3D.h"

namespace Engine {

void RegisterPhysics3D(Registry& registry) {
    registry.AddComponent<Rigidbody3D>();
    // `Collider3D` is abstract, so its concrete kinds are registered instead.
    registry.AddComponent<BoxCollider3D>();
    registry.AddComponent<MeshCollider3D>();
    registry.AddComponent<SphereCollider3D>();
    registry.AddSystem(Phase::Physics, [] { World3D::Get().Step(); });
    registry.AddSystem(Phase::Interpolation, [] { World3D::Get().Interpolate(); });
}

}  // namespace Engine
