/*
 * Stores the grid's values in one flat array and divides its vertices into chunks. Neighbouring
 * chunks share a layer of vertices, so an edit there has to mark both.
 */
#include "procedural/grid/Lattice.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Kestrune::Procedural {

using namespace Engine;

namespace {

/// A length this little over a whole number of steps is taken for a rounding error.
constexpr float STEP_TOLERANCE = 0.0001f;
constexpr int MAX_VERTICES = 1 << 28;

}  // namespace

int Lattice::VertexCount(float worldSize, int resolution) {
    if (!(worldSize > 0.f) || resolution <= 0) throw ArgumentError("A grid's size and resolution must be above 0.");
    // Size 1.05 at resolution 10 is 10.5 steps, so 11 cells and 12 vertices. The upper clamp keeps
    // the added 1 from overflowing.
    const float steps = worldSize * resolution;
    const int cells = glm::fract(steps) < STEP_TOLERANCE ? FloorToInt(steps) : CeilToInt(steps);
    return Clamp(cells, 1, MAX_VERTICES) + 1;
}

Lattice::Lattice(Vec3i dimensions, int chunkSize)
    : m_MapDimensions(dimensions), m_ChunkSize(std::min(chunkSize, MAX_VERTICES)) {
    if (chunkSize <= 0) throw ArgumentError("A grid's chunk size must be above 0.");
    // Multiplied as doubles, since the int product could overflow before the test.
    if (1.0 * dimensions.x * dimensions.y * dimensions.z > MAX_VERTICES)
        throw ArgumentError("The grid has too many vertices.");
    // Rounds the cells up to whole chunks: with chunk size 5, 11 vertices give 9 / 5 + 1 = 2
    // chunks and 12 give 3.
    m_ChunkArraySize = glm::max(dimensions - 2, 0) / m_ChunkSize + 1;
    m_VertexMap.resize(dimensions.x * dimensions.y * dimensions.z);
}

bool Lattice::Contains(Vec3i vertex) const {
    return vertex.x >= 0 && vertex.y >= 0 && vertex.z >= 0 && vertex.x < m_MapDimensions.x &&
           vertex.y < m_MapDimensions.y && vertex.z < m_MapDimensions.z;
}

int Lattice::IndexOf(Vec3i vertex) const {
    if (!Contains(vertex))
        throw OutOfRangeError(
            fmt::format("The vertex ({}, {}, {}) lies outside the grid.", vertex.x, vertex.y, vertex.z));
    return vertex.x + m_MapDimensions.x * (vertex.y + m_MapDimensions.y * vertex.z);
}

IndexBox Lattice::Clip(Vec3 min, Vec3 end) const {
    IndexBox box;
    for (int axis = 0; axis < 3; ++axis) {
        // Clamping both ends to the same range leaves a box beyond the grid empty.
        box.min[axis] = Clamp(FloorToInt(min[axis]), 0, m_MapDimensions[axis]);
        box.end[axis] = Clamp(CeilToInt(end[axis]), 0, m_MapDimensions[axis]);
    }
    return box;
}

int Lattice::ChunkNumber(Vec3i chunk) const {
    return chunk.x + m_ChunkArraySize.x * (chunk.y + m_ChunkArraySize.y * chunk.z);
}

Vec3i Lattice::ChunkOf(Vec3i vertex) const {
    // With 11 vertices, vertex 10 divides to chunk 2 but closes chunk 1, hence the upper bound.
    return glm::max(glm::min(vertex / m_ChunkSize, m_ChunkArraySize - 1), 0);
}

IndexBox Lattice::VerticesOf(Vec3i chunk) const {
    const Vec3i origin = chunk * m_ChunkSize;
    // The extra 1 is the shared layer: chunk 0 holds vertices 0 to 5, chunk 1 holds 5 to 10.
    return {origin, glm::min(origin + m_ChunkSize + 1, m_MapDimensions)};
}

void Lattice::MarkDirty(const IndexBox& vertices) {
    if (glm::any(glm::greaterThanEqual(vertices.min, vertices.end))) return;
    // Stepping back one vertex catches the chunk before: vertex 5 marks chunks 4 / 5 = 0 and 5 / 5
    // = 1.
    const IndexBox chunks{ChunkOf(vertices.min - 1), ChunkOf(vertices.end - 1) + 1};
    chunks.ForEach([&](Vec3i chunk) { m_DirtyChunks.insert(ChunkNumber(chunk)); });
}

}  // namespace Kestrune::Procedural
