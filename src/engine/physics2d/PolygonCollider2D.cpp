/*
 * Hands each path to the ShapeBuilder on its own, so overlapping paths become overlapping solid
 * shapes, and a collider without paths gets none.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/physics2d/ShapeBuilder.h"

namespace Engine {

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("paths", &PolygonCollider2D::m_Paths);
}

void PolygonCollider2D::SetPaths(std::vector<Path> paths) {
    m_Paths = std::move(paths);
    MarkShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    for (const Path& path : m_Paths) builder.AddPolygon(path);
}

}  // namespace Engine
