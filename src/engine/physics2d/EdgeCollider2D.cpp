/*
 * Hands a line of points and its radius to the ShapeBuilder, which makes a two-sided edge from one
 * point to the next and skips points too close together.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/physics2d/ShapeBuilder.h"

namespace Engine {

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("points", &EdgeCollider2D::m_Points);
    fields.Add("edgeRadius", &EdgeCollider2D::m_EdgeRadius);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    m_Points = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.AddEdges(m_Points, m_EdgeRadius);
}

}  // namespace Engine
