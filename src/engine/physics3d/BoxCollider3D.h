#pragma once

#include "engine/physics3d/Collider3D.h"

namespace Engine {

/// A box centred on the offset. Stored, beside the fields of `Collider3D`: "size".
class BoxCollider3D final : public Collider3D {
public:
    static void Describe(Fields<BoxCollider3D>& fields);

    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale, bool onBody) override;

    Vec3 m_Size{1.f};
};

}  // namespace Engine
