/*
 * Turns a stored shape into a checked grid of blocks and answers questions about it. Blocks lie in
 * one flat list, row after row from the bottom, at index x + y * m_Width. After a load,
 * FinishLoading expands the drawn cells if there are some, fits the list to the grid, and refuses
 * a shape without a block or without all four trail heights.
 */
#include "game/data/PieceData.h"

#include <algorithm>

#include "foundation/core/CheckedAt.h"

namespace tarnwick::ZUB::Data {

using Kestrune::Core::CheckedAt;

void PieceData::Describe(Engine::Fields<PieceData>& fields) {
    fields.Add("m_Width", &PieceData::m_Width);
    fields.Add("m_Height", &PieceData::m_Height);
    fields.Add("m_Blocks", &PieceData::m_Blocks);
    fields.Add("m_TrailHeight", &PieceData::m_TrailHeight);
    fields.Add("m_FrequencyFactor", &PieceData::m_FrequencyFactor);
    fields.Add("m_MirrorPiece", &PieceData::m_MirrorPiece);
    fields.Add("m_MirrorPieceRotation", &PieceData::m_MirrorPieceRotation);
    fields.Add("cells", &PieceData::m_Cells);
    fields.AfterLoad(&PieceData::FinishLoading);
}

bool PieceData::HasBlock(int x, int y) const {
    return CheckedAt(m_Blocks, x + y * m_Width);
}

bool PieceData::HasNeighbour(int x, int y, Engine::Vec2i direction, Engine::Vec2i& neighbour) const {
    neighbour = Engine::Vec2i(x, y) + direction;
    // The border is tested first because the flat index would wrap: in a grid 4 wide, x -1 of row
    // 1 is index 3, the end of row 0.
    return neighbour.x >= 0 && neighbour.x < m_Width && neighbour.y >= 0 && neighbour.y < m_Height &&
           HasBlock(neighbour.x, neighbour.y);
}

void PieceData::Reindex() {
    m_Blocks.resize(static_cast<std::size_t>(std::max(m_Width, 0)) * static_cast<std::size_t>(std::max(m_Height, 0)));
}

void PieceData::SetBlock(int x, int y, bool present) {
    CheckedAt(m_Blocks, x + y * m_Width) = present;
}

void PieceData::FinishLoading() {
    if (!m_Cells.empty()) ReadCells();
    Reindex();
    if (std::ranges::count(m_Blocks, true) == 0) throw Engine::FormatError("a shape needs a block");
    for (const PieceRotation rotation : ALL_ROTATIONS) {
        if (!m_TrailHeight.ContainsKey(rotation)) throw Engine::FormatError("a shape needs four trail heights");
    }
}

void PieceData::ReadCells() {
    m_Width = static_cast<int>(m_Cells.front().size()) * BLOCKS_PER_CELL;
    m_Height = static_cast<int>(m_Cells.size()) * BLOCKS_PER_CELL;
    Reindex();
    for (int y = 0; y < m_Height; ++y) {
        // The drawing starts at the top and y at the bottom. Two drawn rows give a height of 4: y
        // 0 and 1 read row 1, y 2 and 3 read row 0.
        const std::string& row = CheckedAt(m_Cells, (m_Height - 1 - y) / BLOCKS_PER_CELL);
        if (row.size() != m_Cells.front().size()) throw Engine::FormatError("the rows of \"cells\" differ in length");
        for (int x = 0; x < m_Width; ++x) SetBlock(x, y, CheckedAt(row, x / BLOCKS_PER_CELL) == '#');
    }
}

void MirrorShape(Engine::Ref<PieceData>& shape, PieceRotation& rotation) {
    shape = shape->MirrorPiece();
    // The angle is the partner's, as shape has just been replaced. With that at 90 and a rotation
    // of 180, 90 - 180 + 360 gives 270; adding 360 keeps the remainder from being negative.
    rotation =
        static_cast<PieceRotation>((Degrees(shape->MirrorPieceRotation()) - Degrees(rotation) / 90 * 90 + 360) % 360);
}

}  // namespace tarnwick::ZUB::Data
