#pragma once

#include <optional>
#include <vector>

#include "game/levels/Footprint.h"

namespace tarnwick::ZUB::Levels {

/// A piece of a level, where the solution has it.
struct PlannedPiece {
    Footprint Covers() const { return {*shape, rotation}; }

    char letter = 'a';  ///< Its name in the file. The solution drops the pieces in alphabetical order.
    Engine::Ref<Data::PieceData> shape;
    Data::PieceRotation rotation = Data::PieceRotation::_0;
    Engine::Vec2i corner;                                         ///< The bottom-left cell of its box.
    Data::PieceRotation startRotation = Data::PieceRotation::_0;  ///< As the panel offers it.
};

/// What a level file says: a well, what lies in it, what the panel offers, and the solution. Cells count from the
/// well's bottom-left corner.
struct LevelPlan {
    /// The world position of the middle of a box of cells.
    Engine::Vec2 CenterOf(Engine::Vec2i corner, Engine::Vec2i cells) const;
    Engine::Vec2 CenterOf(const PlannedPiece& piece) const { return CenterOf(piece.corner, piece.Covers().Size()); }

    /// The panel's pieces in holder order, batch by batch.
    std::vector<PlannedPiece> Offered() const;
    /// The level as `Level::Mirror` makes it.
    LevelPlan Mirrored() const;

    Engine::Vec2i size;            ///< Up to the victory line.
    std::optional<int> walls;      ///< The arena's height, when it is not the line's.
    std::optional<float> spacing;  ///< Between the holders, when it is not the panel's own.
    std::vector<Engine::Vec2i> obstacles;
    std::vector<PlannedPiece> placed;
    std::vector<std::vector<PlannedPiece>> batches;
};

}  // namespace tarnwick::ZUB::Levels
