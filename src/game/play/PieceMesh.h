#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/data/PieceData.h"
#include "game/play/PieceBlock.h"
#include "game/play/Wobble.h"

namespace tarnwick::ZUB {

/// The skin of a soft piece: a quad for each block, with the corners that blocks share welded to their mean.
///
/// Texture coordinates span the shape's grid. For the shaders that round the outline, a vertex's extra holds its corner
/// of the quad (0 or 1) in x and y, and in z the block's 3 by 3 neighbourhood as bits, row by row from the bottom left.
/// Its w is the grid's width plus 256 times its height.
class PieceMesh {
public:
    /// Sets what never changes. `blocks` must be the same in every later call.
    void Build(const Data::PieceData& shape, std::span<const PieceBlock> blocks);
    /// Moves the vertices to where the blocks are, and then as the wobble says. It allocates nothing.
    void Follow(std::span<const PieceBlock> blocks, const Wobble& wobble = {});
    void SetColor(Engine::Color color);

    Engine::Mesh& GetMesh() { return m_Mesh; }

private:
    struct Weld {
        Engine::Vec3 sum;
        float count = 0.f;
    };

    Engine::Mesh m_Mesh;
    std::vector<Engine::Vec3> m_Vertices;
    std::vector<Weld> m_Welds;  ///< One for each point of the grid.
    std::vector<std::size_t> m_WeldOfVertex;
};

}  // namespace tarnwick::ZUB
