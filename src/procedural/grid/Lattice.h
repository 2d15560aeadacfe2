#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Kestrune::Procedural {

/// Whole-number points from `min` up to but not including `end`.
struct IndexBox {
    Engine::Vec3i min, end;

    /// z outermost, x innermost.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int z = min.z; z < end.z; ++z) {
            for (int y = min.y; y < end.y; ++y) {
                for (int x = min.x; x < end.x; ++x) visit(Engine::Vec3i(x, y, z));
            }
        }
    }
};

/// A value at each vertex of a regular lattice, and the chunks that the lattice is cut into. Neighbouring chunks share
/// their boundary vertices. A flat lattice has one vertex along z.
class Lattice {
public:
    /// How many vertices span that length. Raises `ArgumentError` unless both arguments are above 0.
    static int VertexCount(float worldSize, int resolution);

    Lattice() = default;
    /// `chunkSize` is in cells. Raises `ArgumentError` unless it is above 0, or when the lattice is absurdly large.
    Lattice(Engine::Vec3i dimensions, int chunkSize);

    Engine::Vec3i MapDimensions() const { return m_MapDimensions; }
    std::vector<float>& Values() { return m_VertexMap; }
    const std::vector<float>& Values() const { return m_VertexMap; }
    bool Contains(Engine::Vec3i vertex) const;
    /// The place in `Values`. Raises `OutOfRangeError` outside the lattice.
    int IndexOf(Engine::Vec3i vertex) const;
    float& operator[](Engine::Vec3i vertex) { return m_VertexMap[IndexOf(vertex)]; }
    float operator[](Engine::Vec3i vertex) const { return m_VertexMap[IndexOf(vertex)]; }
    /// The lattice's vertices from the floor of `min` up to but not including the ceiling of `end`.
    IndexBox Clip(Engine::Vec3 min, Engine::Vec3 end) const;

    Engine::Vec3i ChunkArraySize() const { return m_ChunkArraySize; }
    /// Chunks are numbered in the order of `IndexBox::ForEach`.
    int ChunkNumber(Engine::Vec3i chunk) const;
    /// The chunk in which the vertex starts a cell, or else the nearest.
    Engine::Vec3i ChunkOf(Engine::Vec3i vertex) const;
    IndexBox VerticesOf(Engine::Vec3i chunk) const;

    /// Marks every chunk that holds one of these vertices.
    void MarkDirty(const IndexBox& vertices);
    /// The numbers of the marked chunks, which are then unmarked.
    std::set<int> TakeDirtyChunks() { return std::exchange(m_DirtyChunks, {}); }

private:
    Engine::Vec3i m_MapDimensions;
    Engine::Vec3i m_ChunkArraySize;
    int m_ChunkSize = 1;
    std::vector<float> m_VertexMap;
    std::set<int> m_DirtyChunks;
};

}  // namespace Kestrune::Procedural
