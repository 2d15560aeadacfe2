#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh that the object's `MeshRenderer` draws. Stored: "mesh".
class MeshFilter final : public Component {
public:
    static void Describe(Fields<MeshFilter>& fields);

    Ref<Mesh> SharedMesh() const { return m_Mesh; }
    /// The caller keeps the mesh alive.
    void SetSharedMesh(Ref<Mesh> mesh) { m_Mesh = mesh; }

    /// This filter's own mesh, which takes the shared one's place at the first call: a copy of it, or else an empty
    /// one.
    Mesh& OwnMesh();

private:
    Ref<Mesh> m_Mesh;
    std::unique_ptr<Mesh> m_OwnMesh;
};

}  // namespace Engine
