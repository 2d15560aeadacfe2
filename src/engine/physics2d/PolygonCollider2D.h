#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine {

/// Any number of solid outlines, convex or not. A path must not cross itself, and one inside another is no hole.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields);

    using Path = std::vector<Vec2>;

    const std::vector<Path>& Paths() const { return m_Paths; }
    void SetPaths(std::vector<Path> paths);

private:
    void BuildShapes(ShapeBuilder& builder) const override;

    std::vector<Path> m_Paths;
};

}  // namespace Engine
