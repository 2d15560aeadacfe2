#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/authoring/Pile.h"

namespace tarnwick::ZUB::Authoring {

/// One turn of the player's: which piece, turned how, released where.
struct Move {
    int holder = 0;  ///< In `PiecePanel::PieceHolders`.
    Data::PieceRotation rotation = Data::PieceRotation::_0;
    float x = 0.f;  ///< Of the piece's middle, in the world.
};

/// The solution that the level's file gives.
std::vector<Move> IntendedMoves(const Levels::LevelPlan& plan);
/// Each piece as it is offered, in holder order, anywhere between the walls.
std::vector<Move> CarelessMoves(const Levels::LevelPlan& plan, Engine::RandomGenerator& random);

/// All that a player might find instead of the intended solution: every order and arrangement in which a batch fills
/// the same cells.
class Solutions {
public:
    explicit Solutions(const Levels::LevelPlan& plan);

    std::vector<Move> Any(Engine::RandomGenerator& random) const;
    /// The number of different pictures, whatever the order, of the batch that has the most. The fewer, the harder.
    int Ways() const;

private:
    using Drops = std::vector<Levels::PlannedPiece>;

    static void Search(const Pile& pile, const Pile& goal, Drops& dropped, const Drops& left,
                       std::vector<Drops>& found);

    Levels::LevelPlan m_Plan;
    std::vector<std::vector<Drops>> m_Batches;
};

/// Equal for two levels that pose the same puzzle, or mirror images of it: the same space and the same batches.
std::string PuzzleKey(const Levels::LevelPlan& plan);

}  // namespace tarnwick::ZUB::Authoring
