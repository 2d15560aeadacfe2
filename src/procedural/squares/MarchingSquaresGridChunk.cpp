#include "procedural/squares/MarchingSquaresGridChunk.h"

#include <algorithm>

namespace Kestrune::MarchingSquares {

using namespace Engine;

namespace {

constexpr std::array<Vec2i, 4> CLOCKWISE_CORNERS{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
/// The same corners row by row, which is the order in which a saddle's two triangles are drawn.
constexpr std::array ROW_ORDER{0, 3, 1, 2};

std::span<const int> TrianglesOfPolygon(std::size_t corners) {
    static constexpr int TRIANGLE[] = {0, 1, 2}, QUAD[] = {0, 1, 2, 0, 2, 3}, PENTAGON[] = {0, 1, 2, 2, 4, 0, 2, 3, 4};
    if (corners == 3) return TRIANGLE;
    if (corners == 4) return QUAD;
    return PENTAGON;
}

}  // namespace

void MarchingSquaresGridChunk::Initialize(Vec2i offset, Vec2i size, float resolutionStep, MarchingSquaresGrid& grid) {
    Equip(grid, resolutionStep, grid.AddCollider());
    m_Offset = offset;
    m_Size = size;
    m_ParentGrid = grid;
    m_DepthComponent = grid.GetComponent<MarchingSquaresDepth>();
    m_Renderer->SetShadowCasting(grid.CastShadows());
    GetTransform().SetLocalPosition(
        {(Vec2(offset) + Vec2(size - 1) / 2.f) * resolutionStep - grid.WorldSize() / 2.f, 0.f});
}

void MarchingSquaresGridChunk::UpdateMesh() {
    if (!m_Mesh) return;
    m_Vertices.clear();
    m_UVs.clear();
    for (std::vector<int>& triangles : m_Triangles) triangles.clear();
    if (m_DepthComponent) m_DepthVector = m_DepthComponent->DepthVector();
    Procedural::IndexBox{{}, {m_Size - 1, 1}}.ForEach([&](Vec3i cell) { AddCell(cell); });

    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetUvs(m_UVs);
    m_Mesh->SetTriangles(m_Triangles[FACE_SUBMESH]);
    if (m_MeshCollider) m_MeshCollider->SetSharedMesh(*m_Mesh);
    m_Renderer->SetSharedMaterial(m_ParentGrid->Material());
    if (!m_DepthComponent) return;

    m_Mesh->SetSubmeshCount(2);
    m_Mesh->SetTriangles(m_Triangles[WALL_SUBMESH], WALL_SUBMESH);
    m_Mesh->RecalculateNormals();
    m_Renderer->SetSharedMaterials({m_ParentGrid->Material(), m_DepthComponent->DepthMaterial()});
}

Vec3 MarchingSquaresGridChunk::GetChunkLocalVertexPosition(int x, int y) const {
    return {(Vec2(x, y) - Vec2(m_Size - 1) / 2.f) * m_ResolutionStep, 0.f};
}

Vec2 MarchingSquaresGridChunk::GetUV(Vec3 localPosition) const {
    return Vec2(localPosition + GetTransform().LocalPosition()) / m_ParentGrid->WorldSize() + 0.5f;
}

void MarchingSquaresGridChunk::AddCell(Vec2i cell) {
    std::array<Corner, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2i vertex = cell + CLOCKWISE_CORNERS[i];
        corners[i] = {GetChunkLocalVertexPosition(vertex.x, vertex.y), GetVertex(vertex.x, vertex.y)};
    }
    const auto solid = [](const Corner& corner) { return corner.value >= MarchingSquaresGrid::ISO_LEVEL; };

    if (std::ranges::all_of(corners, solid)) {
        const Vec2i first = m_Offset + cell, last = m_ParentGrid->MapDimensions() - 2;
        const bool onOuterEdge = first.x == 0 || first.y == 0 || first.x == last.x || first.y == last.y;
        return AddSolid(std::array{corners[0].position, corners[1].position, corners[2].position, corners[3].position},
                        onOuterEdge);
    }
    for (const int i : ROW_ORDER) {
        const Corner &a = corners[i], &b = corners[(i + 1) % 4], &c = corners[(i + 2) % 4], &d = corners[(i + 3) % 4];
        if (!solid(a)) continue;
        if (!solid(b) && !solid(d)) AddTriangle(a, b, d);
        if (solid(b) && !solid(c) && !solid(d)) AddQuad(a, b, c, d);
        if (solid(b) && solid(d)) AddTrapezoid(a, b, c, d);
    }
}

Vec3 MarchingSquaresGridChunk::Crossing(const Corner& solid, const Corner& empty) {
    return Lerp(empty.position, solid.position, InverseLerp(empty.value, solid.value, MarchingSquaresGrid::ISO_LEVEL));
}

void MarchingSquaresGridChunk::AddTriangle(const Corner& a, const Corner& next, const Corner& previous) {
    AddSolid(std::array{a.position, Crossing(a, next), Crossing(a, previous)});
}

void MarchingSquaresGridChunk::AddQuad(const Corner& a, const Corner& b, const Corner& next, const Corner& previous) {
    AddSolid(std::array{a.position, b.position, Crossing(b, next), Crossing(a, previous)});
}

void MarchingSquaresGridChunk::AddTrapezoid(const Corner& a, const Corner& b, const Corner& empty, const Corner& d) {
    AddSolid(std::array{a.position, b.position, Crossing(b, empty), Crossing(d, empty), d.position});
}

void MarchingSquaresGridChunk::AddSolid(Polygon outline, bool withWalls) {
    DrawPolygon(outline, FACE_SUBMESH);
    if (!m_DepthComponent) return;

    for (std::size_t i = 0; withWalls && i < outline.size(); ++i) {
        Vec3 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (m_DepthVector.z < 0.f) std::swap(from, to);
        DrawPolygon(std::array{to, from, from + m_DepthVector, to + m_DepthVector}, WALL_SUBMESH);
    }
    if (m_DepthComponent->BackFaces()) {
        std::array<Vec3, 5> reversed;
        std::ranges::reverse_copy(outline, reversed.begin());
        DrawPolygon({reversed.data(), outline.size()}, FACE_SUBMESH, m_DepthVector);
    }
}

void MarchingSquaresGridChunk::DrawPolygon(Polygon points, int submesh, Vec3 shift) {
    const int first = static_cast<int>(m_Vertices.size());
    for (const int corner : TrianglesOfPolygon(points.size())) m_Triangles[submesh].push_back(first + corner);
    for (const Vec3& point : points) {
        m_Vertices.push_back(point + shift);
        m_UVs.push_back(submesh == FACE_SUBMESH ? GetUV(point) : Vec2());
    }
}

}  // namespace Kestrune::MarchingSquares
