#pragma once

#include "procedural/cubes/MarchingCubesGrid.h"

namespace Kestrune::MarchingCubes {

/// Meshes one block of cells of a `MarchingCubesGrid`. Vertex indices here count from the chunk's first vertex.
class MarchingCubesGridChunk final : public Procedural::GridChunk {
public:
    /// Where between the two points the field crosses the iso level.
    static Engine::Vec3 InterpolateVertex(Engine::Vec3 p1, Engine::Vec3 p2, float value1, float value2);

    /// `offset` is the grid's index of the first vertex, `size` the number of vertices along each axis.
    void Initialize(Engine::Vec3i offset, Engine::Vec3i size, float resolutionStep,
                    MarchingCubesGrid::BorderCase borderCase, MarchingCubesGrid& grid);
    void UpdateMesh() override;

    float GetVertex(int x, int y, int z) const;
    /// In the space of the grid's object.
    Engine::Vec3 GetWorldVertex(int x, int y, int z) const;
    /// Adds a triangle with vertices of its own, given in the space of the grid's object, to the mesh being built.
    void DrawTriangle(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c);

private:
    /// A chunk on a face of the grid also takes the cells just outside it, which close the surface there.
    Procedural::IndexBox Cells() const;
    void DrawCell(Engine::Vec3i cell);

    Engine::Ref<MarchingCubesGrid> m_ParentGrid;
    Engine::Vec3i m_Offset;
    Engine::Vec3i m_Size;
    MarchingCubesGrid::BorderCase m_BorderCase{};
    std::vector<int> m_Triangles;
};

}  // namespace Kestrune::MarchingCubes
