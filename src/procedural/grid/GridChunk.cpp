/*
 * Gives a chunk's object its mesh and the components that use it, and releases the mesh again.
 */
#include "procedural/grid/GridChunk.h"

namespace Kestrune::Procedural {

using namespace Engine;

void GridChunk::Equip(const Component& grid, float resolutionStep, bool withCollider) {
    m_ResolutionStep = resolutionStep;
    m_Mesh = std::make_unique<Mesh>();
    m_Filter = Object().AddComponent<MeshFilter>();
    m_Filter->SetSharedMesh(*m_Mesh);
    m_Renderer = Object().AddComponent<MeshRenderer>();
    if (withCollider) m_MeshCollider = Object().AddComponent<MeshCollider3D>();
    Object().SetLayer(grid.Object().Layer());
}

void GridChunk::Unload() {
    m_Mesh.reset();
    // The collider was given this mesh, so it must let go of it. Chunks without a collider skip
    // this.
    if (m_MeshCollider) m_MeshCollider->SetSharedMesh(nullptr);
}

}  // namespace Kestrune::Procedural
