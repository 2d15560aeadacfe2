#pragma once

#include "engine/physics3d/Collider3D.h"

namespace Engine {

/// A ball centred on the offset, which takes the largest of its transform's scales.
/// Stored, beside the fields of `Collider3D`: "radius".
class SphereCollider3D final : public Collider3D {
public:
    static void Describe(Fields<SphereCollider3D>& fields);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale, bool onBody) override;

    float m_Radius = 0.5f;
};

}  // namespace Engine
