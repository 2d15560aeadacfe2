#include "procedural/squares/MarchingSquaresGrid.h"

#include "foundation/core/VectorExtensions.h"
#include "procedural/squares/MarchingSquaresGridChunk.h"

namespace Kestrune::MarchingSquares {

using namespace Engine;
using Procedural::IndexBox;
using Procedural::Lattice;

namespace {

/// A disk's search reaches this many radii.
constexpr float DISK_REACH = 2.f;

}  // namespace

void MarchingSquaresGrid::Describe(Fields<MarchingSquaresGrid>& fields) {
    fields.Inherit<ChunkedGrid>();
    fields.Add("m_WorldSize", &MarchingSquaresGrid::m_WorldSize);
    fields.Add("m_CastShadows", &MarchingSquaresGrid::m_CastShadows);
    fields.Add("m_AddCollider", &MarchingSquaresGrid::m_AddCollider);
}

void MarchingSquaresGrid::Initialize() {
    const Vec3i dimensions(Lattice::VertexCount(m_WorldSize.x, m_Resolution),
                           Lattice::VertexCount(m_WorldSize.y, m_Resolution), 1);
    BuildChunks(dimensions, [&](Vec3i, const IndexBox& vertices) {
        return InstantiateChunk(vertices.min, vertices.end - vertices.min, 1.f / m_Resolution);
    });
    m_Components = Object().GetComponents<MarchingSquaresComponent>();
    for (Ref<MarchingSquaresComponent> component : m_Components) component->Initialize(*this);
    Reset();
}

Ref<MarchingSquaresGridChunk> MarchingSquaresGrid::InstantiateChunk(Vec2i offset, Vec2i size, float resolutionStep) {
    const auto chunk = AddChunkObject<MarchingSquaresGridChunk>();
    chunk->Initialize(offset, size, resolutionStep, *this);
    return chunk;
}

void MarchingSquaresGrid::Reset() {
    m_TotalValue = 0.0;
    IndexBox{{}, m_Lattice.MapDimensions()}.ForEach(
        [&](Vec3i vertex) { m_TotalValue += m_Lattice[vertex] = InitialValue(vertex); });
    RefreshAllChunks();
    UpdateGrid();
}

float MarchingSquaresGrid::InitialValue(Vec2i vertex) const {
    const float radius = m_RoundedRectangleRadius;
    const Vec2 position = Vec2(vertex) / static_cast<float>(m_Resolution) - m_WorldSize / 2.f;
    const Vec2 intoCorner = glm::abs(position) - (m_WorldSize / 2.f - radius);
    if (radius == 0.f || intoCorner.x <= 0.f || intoCorner.y <= 0.f) return DEFAULT_VALUE;
    return std::min(radius * radius / glm::dot(intoCorner, intoCorner), DEFAULT_VALUE);
}

void MarchingSquaresGrid::UpdateGrid() {
    for (Ref<MarchingSquaresComponent> component : m_Components) {
        if (component) component->UpdateGrid();
    }
    ChunkedGrid::UpdateGrid();
}

Ref<MarchingSquaresGridChunk> MarchingSquaresGrid::GetChunkFromVertex(int x, int y) const {
    if (m_Chunks.empty()) return {};
    return m_Chunks[m_Lattice.ChunkNumber(m_Lattice.ChunkOf({x, y, 0}))].As<MarchingSquaresGridChunk>();
}

Vec2 MarchingSquaresGrid::ToLattice(Vec3 world) const {
    const Vec2 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    return (local + m_WorldSize / 2.f) * static_cast<float>(m_Resolution);
}

void MarchingSquaresGrid::SearchDisk(Vec3 center, float radius, PotentialVisitor visit) const {
    const float steps = radius * m_Resolution, reach = DISK_REACH * steps;
    if (!(radius > 0.f && steps * steps > 0.f)) return;
    const Vec2 middle = ToLattice(center);
    m_Lattice.Clip({middle - reach, 0.f}, {middle + reach + 1.f, 1.f}).ForEach([&](Vec3i vertex) {
        const Vec2 away = Vec2(vertex) - middle;
        if (glm::dot(away, away) <= reach * reach) visit(vertex, glm::dot(away, away) / (steps * steps));
    });
}

double MarchingSquaresGrid::Lower(Vec3i vertex, float potential) {
    m_Lattice.MarkDirty({vertex, vertex + 1});
    float& value = m_Lattice[vertex];
    if (!(potential < value)) return 0.0;
    const double change = static_cast<double>(potential) - std::exchange(value, potential);
    m_TotalValue += change;
    return change;
}

float MarchingSquaresGrid::Dig(Vec3 center, float radius) {
    double change = 0.0;
    SearchDisk(center, radius, [&](Vec3i vertex, float potential) { change += Lower(vertex, potential); });
    return static_cast<float>(change);
}

float MarchingSquaresGrid::Dig(Vec3 center, float width, float height, float angle) {
    if (!(width > 0.f && height > 0.f)) return 0.f;
    const Vec2 middle = ToLattice(center);
    const Vec2 half = glm::min(Vec2(width, height) * (m_Resolution / 2.f), Vec2(MapDimensions() - 1) - middle);

    // The potential grows by 1 with each step, so it can lower a full vertex that many steps out.
    const Vec2 outer = glm::max(half + DEFAULT_VALUE, 0.f);
    const Vec2 turn = glm::abs(VectorExtensions::Rotate({1.f, 0.f}, angle));
    const Vec2 reach(glm::dot(outer, turn), glm::dot(outer, Vec2(turn.y, turn.x)));

    double change = 0.0;
    m_Lattice.Clip({middle - reach, 0.f}, {middle + reach, 1.f}).ForEach([&](Vec3i vertex) {
        const Vec2 beyond = glm::abs(VectorExtensions::Rotate(Vec2(vertex) - middle, angle)) - half;
        change += Lower(vertex, std::max(beyond.x, beyond.y));
    });
    return static_cast<float>(change);
}

float MarchingSquaresGrid::GetMatterInsideDisk(Vec3 center, float radius, float threshold) const {
    float matter = 0.f;
    SearchDisk(center, radius, [&](Vec3i vertex, float potential) {
        if (potential <= 1.f) matter += std::max(m_Lattice[vertex] - threshold, 0.f);
    });
    return matter;
}

}  // namespace Kestrune::MarchingSquares
