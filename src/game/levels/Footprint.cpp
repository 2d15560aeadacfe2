/*
 * Reduces a piece shape, or a loose list of cells, to one normal form: shifted to start at zero
 * and sorted, so that two footprints can be compared directly.
 */
#include "game/levels/Footprint.h"

#include <algorithm>

namespace tarnwick::ZUB::Levels {

using Engine::Vec2i;

namespace {

// Looks at one block per cell, the one at the cell's lowest x and y, and takes it to stand for the
// whole cell.
std::vector<Vec2i> TurnedCells(const Data::PieceData& shape, Data::PieceRotation rotation) {
    constexpr int CELL = Data::PieceData::BLOCKS_PER_CELL;
    std::vector<Vec2i> cells;
    for (int y = 0; y < shape.Height(); y += CELL) {
        for (int x = 0; x < shape.Width(); x += CELL) {
            if (!shape.HasBlock(x, y)) continue;
            Vec2i cell = Vec2i(x, y) / CELL;
            // A quarter turn counter-clockwise about the origin: (1, 0) becomes (0, 1), then (-1,
            // 0). Cells may go negative here; the constructor shifts them back.
            for (int turned = 0; turned < Degrees(rotation); turned += 90) cell = {-cell.y, cell.x};
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace

Footprint::Footprint(std::vector<Vec2i> cells) : m_Cells(std::move(cells)) {
    const Vec2i corner = CornerOf(m_Cells);
    for (Vec2i& cell : m_Cells) {
        cell -= corner;
        m_Size = glm::max(m_Size, cell + 1);
    }
    // By row, then by column. Equality compares the vectors in order, so unsorted cells would make
    // equal shapes differ.
    std::ranges::sort(m_Cells, {}, [](Vec2i cell) { return std::pair(cell.y, cell.x); });
}

Footprint::Footprint(const Data::PieceData& shape, Data::PieceRotation rotation)
    : Footprint(TurnedCells(shape, rotation)) {}

Vec2i CornerOf(const std::vector<Vec2i>& cells) {
    Vec2i corner = cells.at(0);
    for (const Vec2i& cell : cells) corner = glm::min(corner, cell);
    return corner;
}

}  // namespace tarnwick::ZUB::Levels
