#pragma once

#include <array>
#include <span>

#include "procedural/squares/MarchingSquaresDepth.h"
#include "procedural/squares/MarchingSquaresGrid.h"

namespace Kestrune::MarchingSquares {

/// Meshes one block of cells of a `MarchingSquaresGrid`. Vertex indices here count from the chunk's first vertex,
/// points are in the chunk's space, and every polygon runs clockwise.
class MarchingSquaresGridChunk final : public Procedural::GridChunk {
public:
    static constexpr int FACE_SUBMESH = 0;
    /// Only with a `MarchingSquaresDepth`.
    static constexpr int WALL_SUBMESH = 1;

    /// `offset` is the grid's index of the first vertex, `size` the number of vertices along each axis.
    void Initialize(Engine::Vec2i offset, Engine::Vec2i size, float resolutionStep, MarchingSquaresGrid& grid);
    void UpdateMesh() override;

    float GetVertex(int x, int y) const { return m_ParentGrid->GetVertex(m_Offset.x + x, m_Offset.y + y); }
    Engine::Vec3 GetChunkLocalVertexPosition(int x, int y) const;
    /// From 0 to 1 across the whole grid.
    Engine::Vec2 GetUV(Engine::Vec3 localPosition) const;

private:
    struct Corner {
        Engine::Vec3 position;
        float value;
    };

    using Polygon = std::span<const Engine::Vec3>;

    /// Where the outline crosses the edge between the two.
    static Engine::Vec3 Crossing(const Corner& solid, const Corner& empty);

    void AddCell(Engine::Vec2i cell);
    /// The shapes of a cell with one, two neighbouring or three solid corners, `a` being a solid one.
    void AddTriangle(const Corner& a, const Corner& next, const Corner& previous);
    void AddQuad(const Corner& a, const Corner& b, const Corner& next, const Corner& previous);
    void AddTrapezoid(const Corner& a, const Corner& b, const Corner& empty, const Corner& d);
    /// The front and, with a depth add-on, the walls and the back.
    void AddSolid(Polygon outline, bool withWalls = true);
    /// Appends a triangle, quad or pentagon with vertices of its own, moved by `shift`. Walls have no texture.
    void DrawPolygon(Polygon points, int submesh, Engine::Vec3 shift = {});

    Engine::Ref<MarchingSquaresGrid> m_ParentGrid;
    Engine::Ref<MarchingSquaresDepth> m_DepthComponent;
    Engine::Vec2i m_Offset;
    Engine::Vec2i m_Size;
    Engine::Vec3 m_DepthVector;
    std::array<std::vector<int>, 2> m_Triangles;  ///< For each submesh.
    std::vector<Engine::Vec2> m_UVs;
};

}  // namespace Kestrune::MarchingSquares
