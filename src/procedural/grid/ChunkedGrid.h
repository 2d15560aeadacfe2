#pragma once

#include "engine/scene/Transform.h"
#include "procedural/grid/GridChunk.h"
#include "procedural/grid/Lattice.h"

namespace Kestrune::Procedural {

/// What the marching-cubes and the marching-squares grid share: a field of values, solid from `ISO_LEVEL` up, whose
/// surface is meshed chunk by chunk. Edits only mark chunks; `UpdateGrid` rebuilds them.
class ChunkedGrid : public Engine::Component {
public:
    static constexpr float ISO_LEVEL = 1.f;
    /// That of a full vertex. An empty one holds 0.
    static constexpr float DEFAULT_VALUE = 2.f;

    static void Describe(Engine::Fields<ChunkedGrid>& fields);

    /// 1 for a solid value, else 0.
    static int GetVertexValue(float value) { return value >= ISO_LEVEL ? 1 : 0; }

    Engine::Ref<Engine::Material> Material() const { return m_Material; }

    void RefreshAllChunks();
    virtual void UpdateGrid();
    /// The mean of the centres of the renderers on and below the object that show something; not a number without any.
    Engine::Vec3 GetCenter() const;
    /// Releases the chunks' meshes and destroys the grid's object.
    void Unload();

protected:
    using ChunkMaker = Engine::FunctionRef<Engine::Ref<GridChunk>(Engine::Vec3i index, const IndexBox& vertices)>;

    /// Replaces the lattice, and the chunks of an earlier one.
    void BuildChunks(Engine::Vec3i dimensions, ChunkMaker makeChunk);

    template <class Chunk>
    Engine::Ref<Chunk> AddChunkObject() {
        return Engine::SceneObject::Create("Chunk", GetTransform())->template AddComponent<Chunk>();
    }

    int m_Resolution = 10;   ///< Lattice steps per world unit.
    int m_MaxChunkSize = 5;  ///< Cells along each axis of a chunk.
    float m_RoundedRectangleRadius = 0.f;
    Engine::Ref<Engine::Material> m_Material;

    Lattice m_Lattice;
    std::vector<Engine::Ref<GridChunk>> m_Chunks;  ///< By `Lattice::ChunkNumber`.
};

}  // namespace Kestrune::Procedural
