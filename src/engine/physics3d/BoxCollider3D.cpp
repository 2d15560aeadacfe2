/*
 * Builds the solver's box from size and scale; a new size only drops the old shape, and the next
 * one is made later.
 */
#include "engine/physics3d/BoxCollider3D.h"

#include "engine/physics3d/World3D.h"

namespace Engine {

void BoxCollider3D::Describe(Fields<BoxCollider3D>& fields) {
    fields.Inherit<Collider3D>();
    fields.Add("size", &BoxCollider3D::m_Size);
}

void BoxCollider3D::SetSize(Vec3 size) {
    m_Size = size;
    DiscardShape();
}

std::unique_ptr<btCollisionShape> BoxCollider3D::BuildShape(Vec3 scale, bool) {
    // The solver takes half extents, which must not be negative: size 2 at scale -3 gives 3.
    return std::make_unique<btBoxShape>(ToBullet(glm::abs(m_Size * scale) / 2.f));
}

}  // namespace Engine
