#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/levels/LevelPlan.h"

namespace tarnwick::ZUB::Authoring {

/// The kind of level to propose. Each batch completes whole rows, so that it can be solved without knowing the next.
struct Recipe {
    static void Describe(Engine::Fields<Recipe>& fields);

    /// A random level of this kind, of these shapes; none when this attempt led nowhere. It has not been played.
    std::optional<Levels::LevelPlan> Propose(const std::vector<Engine::Ref<Data::PieceData>>& shapes,
                                             Engine::RandomGenerator& random) const;

    int width = 4;
    /// For each batch: how many rows it completes, and with how many pieces. The first one's rows also hold the
    /// obstacles and the placed pieces.
    std::vector<int> rows;
    std::vector<int> pieces;
    int obstacles = 0;
    int placed = 0;
    /// The range of the offered pieces' sizes, in cells.
    int smallest = 2;
    int largest = 5;
    /// How many pieces are offered at a wrong rotation; without it, all that can be.
    std::optional<int> turned;
    /// The most `Solutions::Ways` that the level may have.
    std::optional<int> ways;

private:
    std::optional<Levels::LevelPlan> Tile(const std::vector<Engine::Ref<Data::PieceData>>& allowed,
                                          Engine::RandomGenerator& random) const;
};

}  // namespace tarnwick::ZUB::Authoring
