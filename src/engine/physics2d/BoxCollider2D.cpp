/*
 * Stores a box's size and describes it as a polygon, rebuilt after the size changes.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/physics2d/ShapeBuilder.h"

namespace Engine {

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("size", &BoxCollider2D::m_Size);
}

void BoxCollider2D::SetSize(Vec2 size) {
    m_Size = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    const Vec2 half = m_Size / 2.f;
    // Counterclockwise from the bottom left; size (2, 1) starts at (-1, -0.5). The offset comes
    // with the builder's matrix.
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    builder.AddPolygon(corners);
}

}  // namespace Engine
