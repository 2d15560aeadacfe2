#pragma once

#include "engine/render/Material.h"
#include "procedural/squares/MarchingSquaresComponent.h"

namespace Kestrune::MarchingSquares {

/// Makes the grid a slab: its chunks add side walls along the depth vector, and a back if asked.
class MarchingSquaresDepth final : public MarchingSquaresComponent {
public:
    static void Describe(Engine::Fields<MarchingSquaresDepth>& fields) {
        fields.Add("m_DepthVector", &MarchingSquaresDepth::m_DepthVector);
        fields.Add("m_BackFaces", &MarchingSquaresDepth::m_BackFaces);
        fields.Add("m_DepthMaterial", &MarchingSquaresDepth::m_DepthMaterial);
    }

    Engine::Vec3 DepthVector() const { return m_DepthVector; }
    bool BackFaces() const { return m_BackFaces; }
    /// Of the walls.
    Engine::Ref<Engine::Material> DepthMaterial() const { return m_DepthMaterial; }

private:
    Engine::Vec3 m_DepthVector{0.f, 0.f, 1.f};
    bool m_BackFaces = false;
    Engine::Ref<Engine::Material> m_DepthMaterial;
};

}  // namespace Kestrune::MarchingSquares
