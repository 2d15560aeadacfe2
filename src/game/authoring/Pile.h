#pragma once

#include <vector>

#include "game/levels/LevelPlan.h"

namespace tarnwick::ZUB::Authoring {

/// A well as rigid pieces fill it when they fall straight down and leave no hole: the height of each column, in cells.
class Pile {
public:
    /// With the plan's obstacles and placed pieces in it.
    explicit Pile(const Levels::LevelPlan& plan);

    int Top() const;
    int FreeCellsUnder(int ceiling) const;

    /// Every way to drop the piece's shape that leaves no hole and stays under the ceiling. Each way comes once, at the
    /// rotation that takes the fewest turns from the piece's start.
    std::vector<Levels::PlannedPiece> Fits(Levels::PlannedPiece piece, int ceiling) const;
    Pile With(const Levels::PlannedPiece& piece) const;

    friend bool operator==(const Pile&, const Pile&) = default;

private:
    void Cover(Engine::Vec2i cell);

    std::vector<int> m_Heights;
};

}  // namespace tarnwick::ZUB::Authoring
