#pragma once

#include "procedural/grid/ChunkedGrid.h"
#include "procedural/squares/MarchingSquaresComponent.h"

namespace Kestrune::MarchingSquares {

class MarchingSquaresGridChunk;

/// A sheet in its object's x-y plane, centred on it, that disks and rectangles are dug out of.
///
/// Centres are given in the world; the grid may be turned but is taken as unscaled. Shapes are clipped to the lattice,
/// and one whose size is 0 or less changes and holds nothing.
class MarchingSquaresGrid final : public Procedural::ChunkedGrid {
public:
    static void Describe(Engine::Fields<MarchingSquaresGrid>& fields);

    Engine::Vec2 WorldSize() const { return m_WorldSize; }
    Engine::ShadowCastingMode CastShadows() const { return m_CastShadows; }
    bool AddCollider() const { return m_AddCollider; }
    /// Vertices along each axis.
    Engine::Vec2i MapDimensions() const { return m_Lattice.MapDimensions(); }
    /// The sum of all vertices, as `Reset` and the digs keep it.
    float TotalValue() const { return static_cast<float>(m_TotalValue); }

    /// Runs at creation: builds the lattice and the chunks, initializes the add-ons, and resets. Raises `ArgumentError`
    /// for a size, resolution or chunk size of 0 or less.
    void Initialize();
    /// Makes the sheet whole again, and rebuilds.
    void Reset();
    void UpdateGrid() override;

    /// These raise `OutOfRangeError` outside the lattice. Setting marks no chunk and leaves the total as it is.
    float GetVertex(int x, int y) const { return m_Lattice[{x, y, 0}]; }
    void SetVertex(int x, int y, float value) { m_Lattice[{x, y, 0}] = value; }
    using ChunkedGrid::GetVertexValue;
    int GetVertexValue(int x, int y) const { return GetVertexValue(GetVertex(x, y)); }
    /// The nearest one for a vertex outside the lattice.
    Engine::Ref<MarchingSquaresGridChunk> GetChunkFromVertex(int x, int y) const;

    /// Both return the change of the total, which is never positive.
    float Dig(Engine::Vec3 center, float radius);
    /// The rectangle is turned clockwise by `angle` degrees. The hole reaches one lattice step beyond it.
    float Dig(Engine::Vec3 center, float width, float height, float angle);
    /// The sum of what the disk's vertices hold above the threshold.
    float GetMatterInsideDisk(Engine::Vec3 center, float radius, float threshold) const;

    Engine::Ref<MarchingSquaresGridChunk> InstantiateChunk(Engine::Vec2i offset, Engine::Vec2i size,
                                                           float resolutionStep);

private:
    /// The potential is 0 at the disk's centre and 1 on its rim.
    using PotentialVisitor = Engine::FunctionRef<void(Engine::Vec3i vertex, float potential)>;

    void OnCreate() override { Initialize(); }
    float InitialValue(Engine::Vec2i vertex) const;
    Engine::Vec2 ToLattice(Engine::Vec3 world) const;
    void SearchDisk(Engine::Vec3 center, float radius, PotentialVisitor visit) const;
    /// Lowers the vertex to the potential, if that is less, and returns the change.
    double Lower(Engine::Vec3i vertex, float potential);

    Engine::Vec2 m_WorldSize{1.f};
    Engine::ShadowCastingMode m_CastShadows = Engine::ShadowCastingMode::Off;
    bool m_AddCollider = true;

    std::vector<Engine::Ref<MarchingSquaresComponent>> m_Components;
    double m_TotalValue = 0.0;  ///< A float would drift over many small digs.
};

}  // namespace Kestrune::MarchingSquares
