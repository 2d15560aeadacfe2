#pragma once

#include "procedural/grid/ChunkedGrid.h"

namespace Kestrune::MarchingCubes {

class MarchingCubesGridChunk;

/// A volume, centred on its object, that balls are carved out of and added to. Its surface is always closed.
///
///     grid.Dig(hit.point, 0.2f);
///     grid.UpdateGrid();
///
/// Balls are given in the world, with the grid taken as neither turned nor scaled. They are clipped to the lattice, and
/// one whose radius is 0 or less changes and holds nothing.
class MarchingCubesGrid final : public Procedural::ChunkedGrid {
public:
    enum class GridMode { Full, Empty };
    /// Flags for the faces of the whole grid that a chunk touches: the low and the high one of each axis.
    enum BorderCase { MX = 1, X = 2, MY = 4, Y = 8, MZ = 16, Z = 32 };

    /// `potentialNewValue` is 0 at the ball's centre and 1 on its surface; `refValue` is `DEFAULT_VALUE`.
    using NewValueGetter = Engine::FunctionRef<float(float potentialNewValue, float oldValue, float refValue)>;

    /// An edit reaches this many radii, so that the surface can be placed between vertices.
    static constexpr float RADIUS_SEARCH_MULTIPLIER = 1.2f;

    static void Describe(Engine::Fields<MarchingCubesGrid>& fields);

    static float NewValueDig(float potentialNewValue, float oldValue, float refValue);
    static float NewValueFill(float potentialNewValue, float oldValue, float refValue);
    /// For the chunk at `index` of `size` chunks.
    static BorderCase ComputeBorderCase(Engine::Vec3i index, Engine::Vec3i size);
    /// The same along one axis, as `MX` and `X`.
    static int ComputeBorderCase(int index, int size);

    Engine::Vec3 WorldSize() const { return m_WorldSize; }
    Engine::ShadowCastingMode Shadows() const { return m_Shadows; }
    /// Vertices along each axis.
    Engine::Vec3i MapDimensions() const { return m_Lattice.MapDimensions(); }

    /// Builds the lattice and the chunks, and resets. Raises `ArgumentError` for a size, resolution or chunk size of 0
    /// or less.
    void Initialize();
    /// Gives every vertex the mode's value, and rebuilds.
    void Reset();
    float GetDefaultValue() const;
    /// What a vertex outside the lattice reads as.
    float GetOutsideValue() const;

    float GetVertex(int x, int y, int z) const;
    using ChunkedGrid::GetVertexValue;
    int GetVertexValue(int x, int y, int z) const { return GetVertexValue(GetVertex(x, y, z)); }
    /// Raises `OutOfRangeError` outside the lattice. It marks no chunk.
    void SetVertex(int x, int y, int z, float value) { m_Lattice[{x, y, z}] = value; }
    /// Swaps solid and empty. It marks no chunk.
    void Reverse();

    /// These three always return true.
    bool Dig(Engine::Vec3 center, float radius) { return AlterGrid(center, radius, &NewValueDig); }
    bool Fill(Engine::Vec3 center, float radius) { return AlterGrid(center, radius, &NewValueFill); }
    bool AlterGrid(Engine::Vec3 center, float radius, NewValueGetter getter);

    /// The number of solid vertices strictly inside the ball.
    float GetValueInsideSphere(Engine::Vec3 center, float radius) const;
    /// The same as a fraction of all vertices.
    float GetNormalizedValueInsideSphere(Engine::Vec3 center, float radius) const;

    Engine::Ref<MarchingCubesGridChunk> InstantiateChunk(Engine::Vec3i offset, Engine::Vec3i size, float resolutionStep,
                                                         BorderCase borderCase);

private:
    using PotentialVisitor = Engine::FunctionRef<void(Engine::Vec3i vertex, float potential)>;

    void OnCreate() override;
    /// Visits the vertices of the box that reaches `reach` radii from the centre, and returns the box.
    Procedural::IndexBox SearchBall(Engine::Vec3 center, float radius, float reach, PotentialVisitor visit) const;

    bool m_AutoInitialize = false;
    GridMode m_GridMode = GridMode::Full;
    Engine::Vec3 m_WorldSize{1.f};
    Engine::ShadowCastingMode m_Shadows = Engine::ShadowCastingMode::Off;
};

}  // namespace Kestrune::MarchingCubes
