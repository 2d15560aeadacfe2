/*
 * Answers point and box queries in two stages: bounding boxes offer the candidates, then an exact
 * shape test decides. Both queries bring the world up to date first, so that a transform moved
 * since the last step counts.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/World2D.h"
#include "engine/scene/Transform.h"

namespace Engine::Physics2D {

Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers) {
    World2D& world = World2D::Get();
    world.Sync();

    Collider2D* nearest = nullptr;
    world.Query({ToBox2D(point), ToBox2D(point)}, [&](b2Fixture& fixture) {
        Collider2D& collider = ColliderOf(fixture);
        if (!layers.Contains(collider.Object().Layer()) || !fixture.TestPoint(ToBox2D(point))) return;
        // The strict comparison keeps the first one visited when two share a z.
        if (!nearest || collider.GetTransform().Position().z < nearest->GetTransform().Position().z) {
            nearest = &collider;
        }
    });
    return nearest;
}

Ref<Collider2D> OverlapBox(Vec2 center, Vec2 size, LayerMask layers) {
    World2D& world = World2D::Get();
    world.Sync();

    // A negative size counts as positive, and a size of zero still gives a box that reaches
    // b2_linearSlop to each side.
    const Vec2 half = glm::max(glm::abs(size) / 2.f, Vec2(b2_linearSlop));
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    const b2Transform pose(ToBox2D(center), b2Rot(0.f));

    Collider2D* found = nullptr;
    world.Query({ToBox2D(center - half), ToBox2D(center + half)}, [&](b2Fixture& fixture) {
        // The query runs on after a hit, so later fixtures are passed over here.
        if (found || !layers.Contains(ColliderOf(fixture).Object().Layer())) return;
        if (b2TestOverlap(&box, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform())) {
            found = &ColliderOf(fixture);
        }
    });
    return found;
}

}  // namespace Engine::Physics2D
