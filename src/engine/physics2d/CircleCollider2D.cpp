/*
 * Stores a disc's radius and describes it as a circle, rebuilt after the radius changes.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/physics2d/ShapeBuilder.h"

namespace Engine {

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("radius", &CircleCollider2D::m_Radius);
}

void CircleCollider2D::SetRadius(float radius) {
    m_Radius = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    // Passes the unscaled radius; scale and offset are in the builder's matrix.
    builder.AddCircle(m_Radius);
}

}  // namespace Engine
