/*
 * Turns one block of the grid's values into a triangle mesh for the renderer and the collider.
 * UpdateMesh sends each cell through DrawCell, which reads the corners from the parent grid, looks
 * up the crossed edges and adds triangles. Initialize has to come first, as it makes the mesh and
 * ties the chunk to its grid.
 */
#include "procedural/cubes/MarchingCubesGridChunk.h"

#include "procedural/cubes/CubeTables.h"

namespace Kestrune::MarchingCubes {

using namespace Engine;

void MarchingCubesGridChunk::Initialize(Vec3i offset, Vec3i size, float resolutionStep,
                                        MarchingCubesGrid::BorderCase borderCase, MarchingCubesGrid& grid) {
    Equip(grid, resolutionStep, true);
    m_Offset = offset;
    m_Size = size;
    m_BorderCase = borderCase;
    m_ParentGrid = grid;
    // DrawTriangle subtracts this position from each point, so it sets the pivot and leaves the
    // surface where the grid puts it.
    GetTransform().SetLocalPosition((Vec3(size - 1) * 0.5f + Vec3(offset)) * resolutionStep);
}

void MarchingCubesGridChunk::UpdateMesh() {
    if (!m_Mesh) return;
    m_Vertices.clear();
    m_Triangles.clear();
    Cells().ForEach([&](Vec3i cell) { DrawCell(cell); });

    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangles(m_Triangles);
    m_Mesh->RecalculateNormals();
    m_MeshCollider->SetSharedMesh(*m_Mesh);
    m_Renderer->SetSharedMaterial(m_ParentGrid->Material());
    m_Renderer->SetShadowCasting(m_ParentGrid->Shadows());
}

Procedural::IndexBox MarchingCubesGridChunk::Cells() const {
    // Between 6 vertices lie cells 0 to 4; a chunk that touches both faces of an axis takes -1 to
    // 5.
    Procedural::IndexBox cells{{}, m_Size - 1};
    for (int axis = 0; axis < 3; ++axis) {
        const int faces = m_BorderCase >> 2 * axis;
        if (faces & MarchingCubesGrid::MX) --cells.min[axis];
        if (faces & MarchingCubesGrid::X) ++cells.end[axis];
    }
    return cells;
}

void MarchingCubesGridChunk::DrawCell(Vec3i cell) {
    std::array<float, CORNERS.size()> values;
    int cubeCase = 0;
    for (std::size_t k = 0; k < CORNERS.size(); ++k) {
        const Vec3i vertex = cell + CORNERS[k];
        values[k] = GetVertex(vertex.x, vertex.y, vertex.z);
        // Bit k stands for corner k, so corners 0 and 3 alone give case 1 + 8 = 9.
        cubeCase |= MarchingCubesGrid::GetVertexValue(values[k]) << k;
    }
    if (EDGE_MAP[cubeCase] == 0) return;

    const auto position = [&](int corner) {
        const Vec3i vertex = cell + CORNERS[corner];
        return GetWorldVertex(vertex.x, vertex.y, vertex.z);
    };
    std::array<Vec3, EDGES.size()> points;
    for (std::size_t edge = 0; edge < EDGES.size(); ++edge) {
        // Points of uncrossed edges are not computed, so the triangulation may name only edges
        // that EDGE_MAP flags.
        if (!(EDGE_MAP[cubeCase] >> edge & 1)) continue;
        // Always from the solid end, so that the cells around an edge get the very same point.
        auto [solid, empty] = EDGES[edge];
        if (values[solid] < values[empty]) std::swap(solid, empty);
        points[edge] = InterpolateVertex(position(solid), position(empty), values[solid], values[empty]);
    }

    const std::vector<int>& edges = TRIANGULATION_MAP[cubeCase];
    // Swapping the first two corners reverses the winding of the table.
    for (std::size_t i = 0; i < edges.size(); i += 3)
        DrawTriangle(points[edges[i + 1]], points[edges[i]], points[edges[i + 2]]);
}

Vec3 MarchingCubesGridChunk::InterpolateVertex(Vec3 p1, Vec3 p2, float value1, float value2) {
    // Values 2 and 0 give (1 - 2) / (0 - 2) = 0.5, the middle. DrawCell passes one solid and one
    // empty end, so the two values differ and the divisor is not 0.
    return Lerp(p1, p2, InverseLerp(value1, value2, MarchingCubesGrid::ISO_LEVEL));
}

float MarchingCubesGridChunk::GetVertex(int x, int y, int z) const {
    return m_ParentGrid->GetVertex(m_Offset.x + x, m_Offset.y + y, m_Offset.z + z);
}

Vec3 MarchingCubesGridChunk::GetWorldVertex(int x, int y, int z) const {
    return Vec3(m_Offset + Vec3i(x, y, z)) * m_ResolutionStep - m_ParentGrid->WorldSize() / 2.f;
}

void MarchingCubesGridChunk::DrawTriangle(Vec3 a, Vec3 b, Vec3 c) {
    for (const Vec3& point : {a, b, c}) {
        // Each triangle gets its own three vertices, so the recalculated normals make flat faces.
        m_Triangles.push_back(static_cast<int>(m_Vertices.size()));
        m_Vertices.push_back(point - GetTransform().LocalPosition());
    }
}

}  // namespace Kestrune::MarchingCubes
