/*
 * Manages the chunks over one lattice: BuildChunks makes both, edits mark chunks in the lattice,
 * and UpdateGrid rebuilds those marked.
 */
#include "procedural/grid/ChunkedGrid.h"

namespace Kestrune::Procedural {

using namespace Engine;

void ChunkedGrid::Describe(Fields<ChunkedGrid>& fields) {
    fields.Add("m_Resolution", &ChunkedGrid::m_Resolution);
    fields.Add("m_MaxChunkSize", &ChunkedGrid::m_MaxChunkSize);
    fields.Add("m_RoundedRectangleRadius", &ChunkedGrid::m_RoundedRectangleRadius);
    fields.Add("m_Material", &ChunkedGrid::m_Material);
}

void ChunkedGrid::BuildChunks(Vec3i dimensions, ChunkMaker makeChunk) {
    // Comes first, so that sizes the lattice rejects raise their error while the old chunks still
    // stand.
    m_Lattice = Lattice(dimensions, m_MaxChunkSize);
    for (Ref<Transform> child : GetTransform().Children()) {
        if (child->GetComponent<GridChunk>()) DestroyImmediate(child->Object());
    }
    m_Chunks.clear();
    const IndexBox chunks{{}, m_Lattice.ChunkArraySize()};
    // UpdateGrid looks chunks up by number, so the box must be walked in the order of ChunkNumber,
    // x fastest.
    chunks.ForEach([&](Vec3i index) { m_Chunks.push_back(makeChunk(index, m_Lattice.VerticesOf(index))); });
}

void ChunkedGrid::RefreshAllChunks() {
    m_Lattice.MarkDirty({{}, m_Lattice.MapDimensions()});
}

void ChunkedGrid::UpdateGrid() {
    for (const int number : m_Lattice.TakeDirtyChunks()) m_Chunks[number]->UpdateMesh();
}

Vec3 ChunkedGrid::GetCenter() const {
    Vec3 sum;
    int count = 0;
    for (Ref<Renderer> renderer : GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // A chunk without surface has no extent and would pull the mean towards its position.
        if (bounds.Size() == Vec3()) continue;
        sum += bounds.Center();
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : Vec3(std::numeric_limits<float>::quiet_NaN());
}

void ChunkedGrid::Unload() {
    for (Ref<GridChunk> chunk : m_Chunks) chunk->Unload();
    Destroy(Object());
}

}  // namespace Kestrune::Procedural
