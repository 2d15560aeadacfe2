/*
 * Makes the 2D components known to the registry and hooks the world into two phases: one steps the
 * solver, the other places the transforms between the last two steps.
 */
#include "engine/physics2d/Register.h"

#include "engine/app/Registry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/World2D.h"

namespace Engine {

void RegisterPhysics2D(Registry& registry) {
    registry.AddComponent<Rigidbody2D>();
    registry.AddComponent<SpringJoint2D>();
    registry.AddComponent<BoxCollider2D>();
    registry.AddComponent<CircleCollider2D>();
    registry.AddComponent<EdgeCollider2D>();
    registry.AddComponent<PolygonCollider2D>();
    // Each call advances the world by one fixed time step, so the phase decides how often that
    // happens.
    registry.AddSystem(Phase::Physics, [] { World2D::Get().Step(); });
    registry.AddSystem(Phase::Interpolation, [] { World2D::Get().Interpolate(); });
}

}  // namespace Engine
