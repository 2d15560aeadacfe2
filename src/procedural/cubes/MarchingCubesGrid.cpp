/*
 * Keeps a 3D field of values, edits it by balls and leaves the surface to chunks that read it back
 * through GetVertex. Initialize sizes the lattice, has the base class build the chunks and ends in
 * Reset, which fills the field and meshes it. Later edits find their vertices through SearchBall
 * and only mark chunks, so the meshes follow once UpdateGrid runs.
 */
#include "procedural/cubes/MarchingCubesGrid.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "procedural/cubes/MarchingCubesGridChunk.h"

namespace Kestrune::MarchingCubes {

using namespace Engine;
using Procedural::IndexBox;
using Procedural::Lattice;

namespace {

/// Lets the outer faces bulge beyond the lattice, which bevels the grid's edges.
constexpr float ROUNDED_OUTSIDE_VALUE = 0.45f;

}  // namespace

void MarchingCubesGrid::Describe(Fields<MarchingCubesGrid>& fields) {
    fields.Inherit<ChunkedGrid>();
    fields.Add("m_AutoInitialize", &MarchingCubesGrid::m_AutoInitialize);
    fields.Add("m_GridMode", &MarchingCubesGrid::m_GridMode);
    fields.Add("m_WorldSize", &MarchingCubesGrid::m_WorldSize);
    fields.Add("m_Shadows", &MarchingCubesGrid::m_Shadows);
}

void MarchingCubesGrid::OnCreate() {
    if (m_AutoInitialize) Initialize();
}

void MarchingCubesGrid::Initialize() {
    const bool first = m_Chunks.empty();
    Vec3i dimensions;
    for (int axis = 0; axis < 3; ++axis) dimensions[axis] = Lattice::VertexCount(m_WorldSize[axis], m_Resolution);
    const float step = 1.f / m_Resolution;
    BuildChunks(dimensions, [&](Vec3i index, const IndexBox& vertices) {
        return InstantiateChunk(vertices.min, vertices.end - vertices.min, step,
                                ComputeBorderCase(index, m_Lattice.ChunkArraySize()));
    });
    // The scale is multiplied in place, so a second Initialize would shrink the object again. At
    // resolution 10 the factor is 0.9.
    if (first && m_RoundedRectangleRadius > 0.f)
        GetTransform().SetLocalScale(GetTransform().LocalScale() * (1.f - step));
    Reset();
}

Ref<MarchingCubesGridChunk> MarchingCubesGrid::InstantiateChunk(Vec3i offset, Vec3i size, float resolutionStep,
                                                                BorderCase borderCase) {
    const auto chunk = AddChunkObject<MarchingCubesGridChunk>();
    chunk->Initialize(offset, size, resolutionStep, borderCase, *this);
    return chunk;
}

MarchingCubesGrid::BorderCase MarchingCubesGrid::ComputeBorderCase(Vec3i index, Vec3i size) {
    int flags = 0;
    // Each axis takes two bits. Chunk (0, 1, 2) of (3, 3, 3) gives MX for x, nothing for y and X
    // shifted by 4 for z: 1 + 32 = 33.
    for (int axis = 0; axis < 3; ++axis) flags |= ComputeBorderCase(index[axis], size[axis]) << 2 * axis;
    return static_cast<BorderCase>(flags);
}

int MarchingCubesGrid::ComputeBorderCase(int index, int size) {
    return (index == 0 ? MX : 0) | (index == size - 1 ? X : 0);
}

void MarchingCubesGrid::Reset() {
    std::ranges::fill(m_Lattice.Values(), GetDefaultValue());
    RefreshAllChunks();
    UpdateGrid();
}

float MarchingCubesGrid::GetDefaultValue() const {
    switch (m_GridMode) {
        case GridMode::Full: return DEFAULT_VALUE;
        case GridMode::Empty: return 0.f;
    }
    throw Error("[Marching Cubes] Unexpected Grid Mode");
}

float MarchingCubesGrid::GetOutsideValue() const {
    // Both values lie below ISO_LEVEL, so the outside counts as empty and the surface closes. Next
    // to a full vertex, 0.45 puts it (1 - 2) / (0.45 - 2) = 0.65 of a step outwards; the lowest
    // float keeps it practically on the vertex.
    return m_RoundedRectangleRadius > 0.f ? ROUNDED_OUTSIDE_VALUE : std::numeric_limits<float>::lowest();
}

float MarchingCubesGrid::GetVertex(int x, int y, int z) const {
    return m_Lattice.Contains({x, y, z}) ? m_Lattice[{x, y, z}] : GetOutsideValue();
}

void MarchingCubesGrid::Reverse() {
    for (float& value : m_Lattice.Values()) value = DEFAULT_VALUE - value;
}

float MarchingCubesGrid::NewValueDig(float potentialNewValue, float oldValue, float) {
    return std::min(oldValue, potentialNewValue);
}

float MarchingCubesGrid::NewValueFill(float potentialNewValue, float oldValue, float refValue) {
    return std::max(oldValue, refValue - potentialNewValue);
}

IndexBox MarchingCubesGrid::SearchBall(Vec3 center, float radius, float reach, PotentialVisitor visit) const {
    const float steps = radius * m_Resolution;
    // A tiny radius can underflow to 0 when squared, and the square is divided by below. The
    // negated test also turns away NaN.
    if (!(radius > 0.f && steps * steps > 0.f)) return {};
    // Lattice coordinates count steps from the grid's low corner. With size 1 and resolution 10 at
    // the origin, a ball at the origin gets middle (5, 5, 5); radius 0.2 and reach 1.2 then give a
    // box from 2 up to, not including, 8.
    const Vec3 middle = (center - (GetTransform().Position() - m_WorldSize / 2.f)) * static_cast<float>(m_Resolution);
    const IndexBox box = m_Lattice.Clip(middle - steps * reach, middle + steps * reach);
    box.ForEach([&](Vec3i vertex) {
        const Vec3 away = Vec3(vertex) - middle;
        // The potential is a squared ratio: half way out it is 0.25, at 1.2 radii 1.44.
        visit(vertex, glm::dot(away, away) / (steps * steps));
    });
    return box;
}

bool MarchingCubesGrid::AlterGrid(Vec3 center, float radius, NewValueGetter getter) {
    m_Lattice.MarkDirty(SearchBall(center, radius, RADIUS_SEARCH_MULTIPLIER, [&](Vec3i vertex, float potential) {
        float& value = m_Lattice[vertex];
        value = getter(potential, value, DEFAULT_VALUE);
    }));
    return true;
}

float MarchingCubesGrid::GetValueInsideSphere(Vec3 center, float radius) const {
    int count = 0;
    SearchBall(center, radius, 1.f, [&](Vec3i vertex, float potential) {
        // The box's corners lie outside the ball, hence the test.
        if (potential < 1.f) count += GetVertexValue(m_Lattice[vertex]);
    });
    return static_cast<float>(count);
}

float MarchingCubesGrid::GetNormalizedValueInsideSphere(Vec3 center, float radius) const {
    // The lower bound of 1 avoids 0 / 0 on an empty lattice.
    return GetValueInsideSphere(center, radius) / std::max<float>(m_Lattice.Values().size(), 1.f);
}

}  // namespace Kestrune::MarchingCubes
