/*
 * Derives move lists from a level plan: the intended one, a careless one, or one picked from the
 * solutions that a search finds. The search takes the batches one at a time, starting from the
 * pile that the batch before leaves, and collects the drop orders that end in the same column
 * heights as the intended pieces. Because all ways through a batch end alike, they can be combined
 * freely across batches. The same cell sets also serve to count distinct solutions and to build a
 * key for comparing puzzles.
 */
#include "game/authoring/Solutions.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace tarnwick::ZUB::Authoring {

using Levels::LevelPlan;
using Levels::PlannedPiece;

namespace {

// The letters carry the intended order of drops, whatever order the pieces are offered in.
std::vector<PlannedPiece> InDropOrder(std::vector<PlannedPiece> pieces) {
    std::ranges::sort(pieces, {}, &PlannedPiece::letter);
    return pieces;
}

std::vector<Move> MovesOf(const LevelPlan& plan, const std::vector<PlannedPiece>& drops) {
    const std::vector<PlannedPiece> offered = plan.Offered();
    std::vector<Move> moves;
    for (const PlannedPiece& piece : drops) {
        // A holder's index is the piece's position among all offered pieces, found by its letter.
        // With c, a, b offered, dropping a uses holder 1. The letters must therefore be unique
        // across batches.
        const auto holder = std::ranges::find(offered, piece.letter, &PlannedPiece::letter) - offered.begin();
        moves.push_back({static_cast<int>(holder), piece.rotation, plan.CenterOf(piece).x});
    }
    return moves;
}

using CellSet = std::set<std::pair<int, int>>;

CellSet CellsOf(const PlannedPiece& piece) {
    CellSet cells;
    const Levels::Footprint footprint = piece.Covers();
    for (const Engine::Vec2i& cell : footprint.Cells()) cells.emplace(piece.corner.x + cell.x, piece.corner.y + cell.y);
    return cells;
}

std::string UnmirroredKey(const LevelPlan& plan) {
    std::string key;
    CellSet space;
    for (const auto& batch : plan.batches) {
        std::multiset<std::string> shapes;
        for (const PlannedPiece& piece : batch) {
            shapes.insert(piece.shape->Name());
            space.merge(CellsOf(piece));
        }
        key += fmt::format("{}/", fmt::join(shapes, ","));
    }
    // Rows are counted down from the top of the plan, so extra rows at the bottom leave the key
    // unchanged: y = 5 of 6 and y = 7 of 8 both give 1. Rotations, letters and drop order do not
    // enter the key.
    for (const auto& [x, y] : space) key += fmt::format(" {},{}", x, plan.size.y - y);
    return key;
}

}  // namespace

std::vector<Move> IntendedMoves(const LevelPlan& plan) {
    return MovesOf(plan, InDropOrder(plan.Offered()));
}

std::vector<Move> CarelessMoves(const LevelPlan& plan, Engine::RandomGenerator& random) {
    std::vector<Move> moves;
    for (PlannedPiece piece : plan.Offered()) {
        piece.rotation = piece.startRotation;
        // The centre of the piece in the leftmost column, negated, is how far it can go to either
        // side. In a well 4 wide and centred on x = 0, with cells one unit wide, a piece 2 wide
        // reaches 1.
        const float reach = -plan.CenterOf({}, piece.Covers().Size()).x;
        moves.push_back({static_cast<int>(moves.size()), piece.rotation, random.Range(-reach, reach)});
    }
    return moves;
}

Solutions::Solutions(const LevelPlan& plan) : m_Plan(plan) {
    Pile pile(plan);
    for (const Drops& batch : plan.batches) {
        Pile goal = pile;
        for (const PlannedPiece& piece : batch) goal = goal.With(piece);

        std::vector<Drops>& found = m_Batches.emplace_back();
        Drops dropped;
        Search(pile, goal, dropped, batch, found);
        // The search does not know solutions that leave a hole.
        if (found.empty()) found.push_back(InDropOrder(batch));
        pile = goal;
    }
}

void Solutions::Search(const Pile& pile, const Pile& goal, Drops& dropped, const Drops& left,
                       std::vector<Drops>& found) {
    // An empty batch matches at once and yields one empty way.
    if (left.empty() && pile == goal) found.push_back(dropped);
    for (const PlannedPiece& next : left) {
        Drops others = left;
        std::erase_if(others, [&](const PlannedPiece& piece) { return piece.letter == next.letter; });
        // The goal's top serves as the ceiling and cuts off drops that rise too high; a mismatch
        // in a lower column shows only in the final comparison. `dropped` is shared by the whole
        // recursion, so each push needs its pop.
        for (const PlannedPiece& fit : pile.Fits(next, goal.Top())) {
            dropped.push_back(fit);
            Search(pile.With(fit), goal, dropped, others, found);
            dropped.pop_back();
        }
    }
}

std::vector<Move> Solutions::Any(Engine::RandomGenerator& random) const {
    Drops drops;
    for (const std::vector<Drops>& ways : m_Batches) {
        // The index is valid because the constructor leaves at least one way in every batch.
        const Drops& way = ways[static_cast<std::size_t>(random.Range(0, static_cast<int>(ways.size())))];
        drops.insert(drops.end(), way.begin(), way.end());
    }
    return MovesOf(m_Plan, drops);
}

int Solutions::Ways() const {
    std::size_t most = 0;
    for (const std::vector<Drops>& ways : m_Batches) {
        std::set<std::set<CellSet>> pictures;
        for (const Drops& way : ways) {
            std::set<CellSet> picture;
            // Only the cells of each piece count, without order or letter. Two bars side by side
            // can fall in two orders but make one picture, as do two equal pieces that trade
            // places.
            for (const PlannedPiece& piece : way) picture.insert(CellsOf(piece));
            pictures.insert(std::move(picture));
        }
        // The batch with the most pictures decides; the counts are not multiplied.
        most = std::max(most, pictures.size());
    }
    return static_cast<int>(most);
}

std::string PuzzleKey(const LevelPlan& plan) {
    // Taking the smaller of the two keys gives a level and its mirror image the same one.
    return std::min(UnmirroredKey(plan), UnmirroredKey(plan.Mirrored()));
}

}  // namespace tarnwick::ZUB::Authoring
