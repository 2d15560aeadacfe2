#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine {

/// An open line through points, solid from both sides. Two of them pass through each other.
class EdgeCollider2D final : public Collider2D {
public:
    static void Describe(Fields<EdgeCollider2D>& fields);

    const std::vector<Vec2>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void BuildShapes(ShapeBuilder& builder) const override;

    std::vector<Vec2> m_Points;
    float m_EdgeRadius = 0.f;  ///< Half the line's thickness, in world units.
};

}  // namespace Engine
