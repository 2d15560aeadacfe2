/*
 * Gives a filter its own mesh on demand.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

void MeshFilter::Describe(Fields<MeshFilter>& fields) {
    fields.Add("mesh", &MeshFilter::m_Mesh);
}

Mesh& MeshFilter::OwnMesh() {
    // Also true after `SetSharedMesh` put in another mesh, which is then cloned afresh.
    if (!m_OwnMesh || m_Mesh.Get() != m_OwnMesh.get()) {
        m_OwnMesh = m_Mesh ? m_Mesh->Clone() : std::make_unique<Mesh>();
        m_Mesh = *m_OwnMesh;
    }
    return *m_OwnMesh;
}

}  // namespace Engine
