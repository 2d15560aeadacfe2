#pragma once

#include <memory>
#include <vector>

#include "engine/physics3d/MeshCollider3D.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrune::Procedural {

/// One block of a `ChunkedGrid`, on a child object of its own with its own mesh.
class GridChunk : public Engine::Component {
public:
    /// Builds the mesh anew from the grid's values.
    virtual void UpdateMesh() = 0;
    /// Releases the mesh.
    void Unload();

protected:
    /// Adds the components that show the mesh, and takes the layer of the grid's object.
    void Equip(const Engine::Component& grid, float resolutionStep, bool withCollider);

    Engine::Ref<Engine::MeshFilter> m_Filter;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Ref<Engine::MeshCollider3D> m_MeshCollider;
    std::unique_ptr<Engine::Mesh> m_Mesh;  ///< Null once unloaded.
    std::vector<Engine::Vec3> m_Vertices;
    float m_ResolutionStep = 0.f;
};

}  // namespace Kestrune::Procedural
