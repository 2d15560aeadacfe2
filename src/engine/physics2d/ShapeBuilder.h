#pragma once

#include <span>

#include "engine/core/FunctionRef.h"
#include "engine/core/Math.h"

class b2Shape;

namespace Engine {

/// Turns a collider's outlines, in its local units, into the convex shapes that the solver takes. What is too small to
/// simulate, such as anything scaled to zero, is left out. For the runtime's own use.
class ShapeBuilder {
public:
    ShapeBuilder(const glm::mat3x2& localToBody, FunctionRef<void(const b2Shape&)> add)
        : m_LocalToBody(localToBody), m_Add(add) {}

    /// An outline that does not cross itself, in either direction, convex or not.
    void AddPolygon(std::span<const Vec2> outline);
    void AddCircle(float radius);
    void AddEdges(std::span<const Vec2> points, float radius);

private:
    Vec2 ToBody(Vec2 local) const { return m_LocalToBody * Vec3(local, 1.f); }
    void AddConvex(std::span<const Vec2> corners);

    glm::mat3x2 m_LocalToBody;
    FunctionRef<void(const b2Shape&)> m_Add;
};

}  // namespace Engine
