#pragma once

#include <span>
#include <vector>

#include "engine/render/Painter.h"

namespace Engine {

/// Smooths the outline of a small blended mesh without multisampling, by adding a strip one pixel wide that fades out
/// beyond each slanted edge that no other triangle shares.
class EdgeSmoother {
public:
    /// Works on the triangles from `firstIndex` on, and appends to both lists. A large mesh is left as it is.
    void AddFringe(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, std::size_t firstIndex,
                   const Painter& painter);

private:
    struct Edge {
        std::uint32_t from, to, opposite;
        Vec2 middle;  ///< In pixels. Edges are matched by place, because neighbours need not share their vertices.
        bool slanted;
        bool shared = false;
    };

    void MarkSharedEdges();

    std::vector<Edge> m_Edges;
};

}  // namespace Engine
