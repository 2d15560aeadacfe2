/*
 * Models a well by column heights alone, which is enough to tell where a rigid piece comes to rest
 * without a gap. Placing a piece yields a new pile and leaves the old one as it was, so a search
 * can branch from one pile and step back freely.
 */
#include "game/authoring/Pile.h"

#include <algorithm>

namespace tarnwick::ZUB::Authoring {

using Engine::Vec2i;
using Levels::Footprint;
using Levels::PlannedPiece;

Pile::Pile(const Levels::LevelPlan& plan) : m_Heights(static_cast<std::size_t>(plan.size.x)) {
    for (const Vec2i& cell : plan.obstacles) Cover(cell);
    for (const PlannedPiece& piece : plan.placed) *this = With(piece);
}

int Pile::Top() const {
    return std::ranges::max(m_Heights);
}

int Pile::FreeCellsUnder(int ceiling) const {
    int cells = 0;
    // Columns above the ceiling count as zero: heights 3, 0 and 1 under a ceiling of 2 leave 0 + 2
    // + 1 = 3 cells.
    for (const int height : m_Heights) cells += std::max(ceiling - height, 0);
    return cells;
}

std::vector<PlannedPiece> Pile::Fits(PlannedPiece piece, int ceiling) const {
    std::vector<PlannedPiece> fits;
    piece.rotation = piece.startRotation;
    const Footprint unturned = piece.Covers();
    Footprint footprint = unturned;
    // Stops once the shape looks as it did at the start, so a square is tried once and a straight
    // bar twice.
    do {
        for (int x = 0; x + footprint.Size().x <= std::ssize(m_Heights); ++x) {
            // The cells come lowest first, so each must be the next free one of its column.
            std::vector<int> heights = m_Heights;
            const auto column = [&](Vec2i cell) -> int& { return heights[x + cell.x]; };
            piece.corner = {x, column(footprint.Cells().front())};
            // The increment raises the copied column after each comparison, so a cell stacked on
            // another of the same piece fits. A flat piece two cells wide rests on heights 1 and
            // 1, but on 1 and 0 its second cell finds 0 instead of 1.
            const bool rests = std::ranges::all_of(
                footprint.Cells(), [&](Vec2i cell) { return column(cell)++ == piece.corner.y + cell.y; });
            if (rests && piece.corner.y + footprint.Size().y <= ceiling) fits.push_back(piece);
        }
        piece.rotation = TurnedClockwise(piece.rotation);
        footprint = piece.Covers();
    } while (footprint != unturned);
    return fits;
}

Pile Pile::With(const PlannedPiece& piece) const {
    Pile pile = *this;
    const Footprint footprint = piece.Covers();
    for (const Vec2i& cell : footprint.Cells()) pile.Cover(piece.corner + cell);
    return pile;
}

void Pile::Cover(Vec2i cell) {
    int& height = m_Heights.at(static_cast<std::size_t>(cell.x));
    // The maximum makes the result independent of the order of the cells. Any gap below the cell
    // counts as filled.
    height = std::max(height, cell.y + 1);
}

}  // namespace tarnwick::ZUB::Authoring
