#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine {

/// A disc centred on the offset. Scaled unevenly, it stays round and takes the greater scale.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    void BuildShapes(ShapeBuilder& builder) const override;

    float m_Radius = 0.5f;
};

}  // namespace Engine
