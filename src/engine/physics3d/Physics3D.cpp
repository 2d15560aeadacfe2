/*
 * Answers raycasts against the 3D world. `Raycast` normalises and cuts the ray, syncs the world,
 * and hands the solver a `NearestHit`, which keeps the closest hit on the wanted layers. The
 * fraction it ends with gives the distance and the point.
 */
#include "engine/physics3d/Physics3D.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics3d/World3D.h"

namespace Engine {

namespace {

struct NearestHit final : btCollisionWorld::RayResultCallback {
    explicit NearestHit(LayerMask layers) : layers(layers) { m_flags = btTriangleRaycastCallback::kF_FilterBackfaces; }

    // Layers are tested for each hit instead, because one body can carry colliders from objects on
    // different layers.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalIsInWorld) override {
        const btCollisionObject& object = *result.m_collisionObject;
        // For a compound shape the solver reports the child's index as the triangle index, which
        // tells a body's colliders apart.
        Collider3D* candidate =
            World3D::ColliderOf(object, result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0);
        if (candidate && layers.Contains(candidate->Object().Layer())) {
            collider = candidate;
            normal = FromBullet(normalIsInWorld ? result.m_hitNormalLocal
                                                : object.getWorldTransform().getBasis() * result.m_hitNormalLocal);
            // Only an accepted hit shortens the ray, so a collider on another layer does not hide
            // what lies behind it.
            m_closestHitFraction = result.m_hitFraction;
        }
        return m_closestHitFraction;
    }

    LayerMask layers;
    Collider3D* collider = nullptr;
    Vec3 normal;
};

}  // namespace

std::optional<RaycastHit3D> Physics3D::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const float length = std::min(maxDistance, MAX_RAY_LENGTH);
    // Written as a negation so that a NaN distance, which `std::min` passes on here, is refused as
    // well.
    if (!(length > 0.f) || unit.direction == Vec3()) return {};

    NearestHit nearest(layers);
    World3D::Get().Sync();
    World3D::Get().CastRay(unit.origin, unit.PointAt(length), nearest);
    if (!nearest.collider) return {};
    // The fraction is of the cut ray: 0.25 of 2000 units is 500.
    const float distance = nearest.m_closestHitFraction * length;
    return RaycastHit3D{nearest.collider, unit.PointAt(distance), nearest.normal, distance};
}

}  // namespace Engine
