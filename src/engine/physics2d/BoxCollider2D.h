#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine {

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields);

    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);

private:
    void BuildShapes(ShapeBuilder& builder) const override;

    Vec2 m_Size{1.f};
};

}  // namespace Engine
