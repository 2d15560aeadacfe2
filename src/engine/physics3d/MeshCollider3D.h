#pragma once

#include "engine/physics3d/Collider3D.h"

namespace Engine {

class Mesh;

/// The triangles of a mesh, which rays hit from the front; on a body, their convex hull.
/// Stored, beside the fields of `Collider3D`: "mesh".
class MeshCollider3D final : public Collider3D {
public:
    static void Describe(Fields<MeshCollider3D>& fields);

    Ref<Mesh> SharedMesh() const { return m_Mesh; }
    /// The triangles are copied: after changing the mesh, set it again.
    void SetSharedMesh(Ref<Mesh> mesh);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale, bool onBody) override;

    Ref<Mesh> m_Mesh;
};

}  // namespace Engine
