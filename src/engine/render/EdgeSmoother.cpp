/*
 * Finds the outline of a list of triangles and lines it with strips that fade to transparent. The
 * edges are projected to pixels, those that lie in the same place are marked as shared, and each
 * slanted edge left over gets two new vertices and two triangles. The edge list is refilled in
 * each call.
 */
#include "engine/render/EdgeSmoother.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::size_t MAX_TRIANGLES = 400;
/// In pixels.
constexpr float SAME_PLACE = 0.02f;

}  // namespace

void EdgeSmoother::AddFringe(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, std::size_t firstIndex,
                             const Painter& painter) {
    // Up to 400 triangles, or 1200 indices, are smoothed.
    if (indices.size() - firstIndex > 3 * MAX_TRIANGLES) return;
    m_Edges.clear();
    for (std::size_t i = firstIndex; i < indices.size(); i += 3) {
        const std::uint32_t* corner = &indices[i];
        Vec2 pixel[3];
        for (int k = 0; k < 3; ++k) pixel[k] = painter.ToPixels(vertices[corner[k]].position);
        for (int k = 0; k < 3; ++k) {
            const int next = (k + 1) % 3;
            // An edge is slanted if it runs more than 0.02 pixels both across and up. Level and
            // upright edges get no strip.
            const Vec2 middle = (pixel[k] + pixel[next]) / 2.f, run = glm::abs(pixel[next] - pixel[k]);
            // A corner may have no finite place on the screen. Its edges are left out, as NaN
            // would also upset the sorting by x.
            if (std::isfinite(middle.x + middle.y))
                m_Edges.push_back(
                    {corner[k], corner[next], corner[(k + 2) % 3], middle, std::min(run.x, run.y) > SAME_PLACE});
        }
    }
    MarkSharedEdges();

    for (const Edge& edge : m_Edges) {
        if (edge.shared || !edge.slanted) continue;
        const Vec3 start = vertices[edge.from].position;
        const Vec3 along = Normalized(vertices[edge.to].position - start);
        const Vec3 away = start - vertices[edge.opposite].position;
        // Taking away the part along the edge leaves the direction square to it, away from the
        // third corner. With `along` (1, 0) and `away` (-1, -3) that is (0, -3), so outward is (0,
        // -1), then scaled to one pixel.
        const Vec3 outward = Normalized(away - along * glm::dot(away, along)) / painter.PixelsPerUnit(start);

        const auto outer = static_cast<std::uint32_t>(vertices.size());
        for (const std::uint32_t index : {edge.from, edge.to}) {
            // This is a copy because `push_back` may move the vertices.
            Vertex faded = vertices[index];
            faded.position += outward;
            faded.color.a = 0;
            vertices.push_back(faded);
        }
        // `outer` is the faded copy of `from`, and `outer + 1` that of `to`.
        indices.insert(indices.end(), {edge.to, edge.from, outer, edge.to, outer, outer + 1});
    }
}

void EdgeSmoother::MarkSharedEdges() {
    // Once sorted by x, an edge needs comparing only with those that follow within 0.02 pixels.
    std::ranges::sort(m_Edges, {}, [](const Edge& edge) { return edge.middle.x; });
    for (auto edge = m_Edges.begin(); edge != m_Edges.end(); ++edge) {
        for (auto other = edge + 1; other != m_Edges.end() && other->middle.x - edge->middle.x <= SAME_PLACE; ++other) {
            if (std::abs(other->middle.y - edge->middle.y) <= SAME_PLACE) edge->shared = other->shared = true;
        }
    }
}

}  // namespace Engine
