/*
 * Works out positions, the panel's order and the mirror image of a level plan.
 */
#include "game/levels/LevelPlan.h"

#include <algorithm>

namespace tarnwick::ZUB::Levels {

using Engine::Vec2;

// World x is 0 in the middle of the well and y is 0 at its floor. In a well 6 wide, a box of 2 by
// 1 cells at (0, 0) has its middle at (-2, 0.5) cells, before the scaling to blocks.
Vec2 LevelPlan::CenterOf(Engine::Vec2i corner, Engine::Vec2i cells) const {
    const Vec2 middle = Vec2(corner) + Vec2(cells.x - size.x, cells.y) / 2.f;
    return middle * static_cast<float>(Data::PieceData::BLOCKS_PER_CELL);
}

std::vector<PlannedPiece> LevelPlan::Offered() const {
    std::vector<PlannedPiece> pieces;
    for (const auto& batch : batches) pieces.insert(pieces.end(), batch.begin(), batch.end());
    return pieces;
}

LevelPlan LevelPlan::Mirrored() const {
    const auto mirror = [this](PlannedPiece& piece) {
        // Must come before the shape and rotation change, as it needs the present width. In a well
        // 6 wide, a piece 2 wide at x 1 moves to 3.
        piece.corner.x = size.x - piece.corner.x - piece.Covers().Size().x;
        // A second reference, so that the call for `rotation` below still starts from the
        // unmirrored shape.
        auto offeredShape = piece.shape;
        MirrorShape(offeredShape, piece.startRotation);
        MirrorShape(piece.shape, piece.rotation);
    };

    LevelPlan image = *this;
    for (Engine::Vec2i& cell : image.obstacles) cell.x = size.x - 1 - cell.x;
    std::ranges::for_each(image.placed, mirror);
    for (auto& batch : image.batches) std::ranges::for_each(batch, mirror);
    return image;
}

}  // namespace tarnwick::ZUB::Levels
