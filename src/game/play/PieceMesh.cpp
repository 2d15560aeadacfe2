/*
 * Turns the blocks of a piece into one mesh whose quads stay joined while the blocks drift apart.
 * `Build` fixes the triangles, the texture data and the weld that each vertex belongs to; `Follow`
 * then refills only the positions, by summing corners into welds and handing each vertex its
 * weld's mean. Vertices are not shared between quads, since their extras differ from block to
 * block.
 */
#include "game/play/PieceMesh.h"

namespace tarnwick::ZUB {

using Engine::Vec2;
using Engine::Vec2i;

namespace {

/// A quad's corners, in vertex order.
constexpr Vec2i VERTEX_LOOKUP_DIRECTIONS[] = {PieceBlock::BOTTOM_LEFT, PieceBlock::TOP_LEFT, PieceBlock::TOP_RIGHT,
                                              PieceBlock::BOTTOM_RIGHT};
constexpr int QUAD_TRIANGLES[] = {0, 1, 2, 0, 2, 3};

// Bit 0 is the bottom left, bit 4 the block's own place and bit 8 the top right. A right neighbour
// sets bit 5, as 5 % 3 - 1 = 1 and 5 / 3 - 1 = 0.
int NeighbourhoodBits(const Data::PieceData& shape, Vec2i place) {
    int bits = 0;
    for (int bit = 0; bit < 9; ++bit) {
        Vec2i neighbour;
        if (shape.HasNeighbour(place.x, place.y, {bit % 3 - 1, bit / 3 - 1}, neighbour)) bits |= 1 << bit;
    }
    return bits;
}

}  // namespace

void PieceMesh::Build(const Data::PieceData& shape, std::span<const PieceBlock> blocks) {
    std::vector<int> triangles;
    std::vector<Vec2> uvs;
    std::vector<Engine::Vec4> extras;
    m_Welds.resize((shape.Width() + 1) * (shape.Height() + 1));

    for (const PieceBlock& block : blocks) {
        for (const int corner : QUAD_TRIANGLES) triangles.push_back(static_cast<int>(uvs.size()) + corner);
        const int neighbourhood = NeighbourhoodBits(shape, block.Place);
        for (const Vec2i& direction : VERTEX_LOOKUP_DIRECTIONS) {
            const Vec2i corner = (direction + 1) / 2;
            const Vec2i point = block.Place + corner;
            uvs.push_back(Vec2(point) / Vec2(shape.Width(), shape.Height()));
            extras.emplace_back(corner.x, corner.y, neighbourhood, shape.Width() + 256 * shape.Height());
            // Grid points are numbered row by row: in a shape 3 wide, point (1, 2) is weld 1 + 2 *
            // 4 = 9.
            m_WeldOfVertex.push_back(static_cast<std::size_t>(point.x + point.y * (shape.Width() + 1)));
            ++m_Welds[m_WeldOfVertex.back()].count;
        }
    }

    // `Follow` fills this list without resizing it, so it needs its full length first.
    m_Vertices.resize(uvs.size());
    Follow(blocks);
    m_Mesh.SetUvs(uvs);
    m_Mesh.SetExtras(extras);
    m_Mesh.SetTriangles(triangles);
}

void PieceMesh::Follow(std::span<const PieceBlock> blocks, const Wobble& wobble) {
    for (Weld& weld : m_Welds) weld.sum = {};
    auto weld = m_WeldOfVertex.begin();
    for (const PieceBlock& block : blocks) {
        const PieceBlock::Square square = block.Drawn();
        // Welds are read in the order `Build` wrote them, four to a block, so the blocks must come
        // in that same order.
        for (const Vec2i& direction : VERTEX_LOOKUP_DIRECTIONS) m_Welds[*weld++].sum += square.GetCorner(direction);
    }
    for (std::size_t vertex = 0; vertex < m_Vertices.size(); ++vertex) {
        const Weld& shared = m_Welds[m_WeldOfVertex[vertex]];
        m_Vertices[vertex] = shared.sum / shared.count;
    }
    wobble.Deform(m_Vertices);
    m_Mesh.SetVertices(m_Vertices);
}

void PieceMesh::SetColor(Engine::Color color) {
    m_Mesh.SetColors(std::vector(m_Vertices.size(), color));
}

}  // namespace tarnwick::ZUB
