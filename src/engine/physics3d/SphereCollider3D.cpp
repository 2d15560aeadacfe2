/*
 * Makes a Bullet sphere from the radius and the largest absolute axis scale: radius 0.5 under
 * scale (1, -3, 2) gives 1.5. A radius of zero or less gives no shape.
 */
#include "engine/physics3d/SphereCollider3D.h"

#include "engine/physics3d/World3D.h"

namespace Engine {

void SphereCollider3D::Describe(Fields<SphereCollider3D>& fields) {
    fields.Inherit<Collider3D>();
    fields.Add("radius", &SphereCollider3D::m_Radius);
}

void SphereCollider3D::SetRadius(float radius) {
    m_Radius = radius;
    DiscardShape();
}

std::unique_ptr<btCollisionShape> SphereCollider3D::BuildShape(Vec3 scale, bool) {
    if (m_Radius <= 0.f) return nullptr;
    scale = glm::abs(scale);
    return std::make_unique<btSphereShape>(m_Radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace Engine
