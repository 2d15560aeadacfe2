#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Painter.h"

namespace Engine {

/// Vertices and indices on the device: a mesh's, or the batch of the moment.
class MeshBuffers {
public:
    MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;
    ~MeshBuffers();

    /// Does nothing when it already holds this version of the mesh. The submeshes' indices follow one another.
    void Upload(const Mesh& mesh);
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    std::uint32_t m_Layout = 0;
    std::uint32_t m_Vertices = 0;
    std::uint32_t m_Indices = 0;
    std::uint32_t m_MeshVersion = 0;
};

}  // namespace Engine
