#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "foundation/wendle/GenericDictionary.h"
#include "game/data/PieceRotation.h"

namespace tarnwick::ZUB::Data {

/// The shape of a piece: a grid of unit blocks, row 0 at the bottom. The asset's name is the shape's.
///
/// A file may draw the shape as "cells", top row first, in place of its size and blocks: `["#.", "##"]`.
class PieceData final : public Engine::Asset {
public:
    /// The side of a cell of a level. A limb one block thick would have no diagonal springs, and fold.
    static constexpr int BLOCKS_PER_CELL = 2;

    static void Describe(Engine::Fields<PieceData>& fields);

    PieceData() { Reindex(); }

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// In cells above the turned piece's lower edge: where its drop trail ends.
    const Wendle::Patterns::GenericDictionary<PieceRotation, int>& TrailHeight() const { return m_TrailHeight; }
    float FrequencyFactor() const { return m_FrequencyFactor; }
    Engine::Ref<PieceData> MirrorPiece() const { return m_MirrorPiece; }
    /// The rotation at which this shape is the mirror image of its mirror piece.
    PieceRotation MirrorPieceRotation() const { return m_MirrorPieceRotation; }

    /// Raises `OutOfRangeError`.
    bool HasBlock(int x, int y) const;
    /// False beyond the grid's border.
    bool HasNeighbour(int x, int y, Engine::Vec2i direction, Engine::Vec2i& neighbour) const;

    /// For authoring: pads or cuts the block list to the grid's size.
    void Reindex();
    /// For authoring. Raises `OutOfRangeError`.
    void SetBlock(int x, int y, bool present);

private:
    void FinishLoading();
    void ReadCells();

    int m_Width = 4;
    int m_Height = 4;
    std::vector<bool> m_Blocks;
    Wendle::Patterns::GenericDictionary<PieceRotation, int> m_TrailHeight;
    float m_FrequencyFactor = 1.f;
    Engine::Ref<PieceData> m_MirrorPiece;
    PieceRotation m_MirrorPieceRotation = PieceRotation::_0;
    std::vector<std::string> m_Cells;
};

/// Replaces a shape and its rotation by those that look like their mirror image.
void MirrorShape(Engine::Ref<PieceData>& shape, PieceRotation& rotation);

}  // namespace tarnwick::ZUB::Data
