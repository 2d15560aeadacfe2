/*
 * Works out a block's drawn square from its neighbours' positions and its own scale, for
 * `GetCorner` to read corners from.
 */
#include "game/play/PieceBlock.h"

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"

namespace tarnwick::ZUB {

using Engine::Vec2;
using Engine::Vec3;

Vec3 PieceBlock::Square::GetCorner(Engine::Vec2i direction) const {
    if (glm::abs(direction) != TOP_RIGHT) throw Engine::OutOfRangeError("A block's corners lie on its diagonals");
    // The half axis turned a quarter counterclockwise: with (0.5, 0), the top left corner lies at
    // (-0.5, 0.5) from the centre.
    const Vec2 halfUp(-halfAxis.y, halfAxis.x);
    return center + Vec3(halfAxis * static_cast<float>(direction.x) + halfUp * static_cast<float>(direction.y), 0.f);
}

Vec3 PieceBlock::Center() const {
    return BlockObject->Position() - Parent->Position();
}

Vec2 PieceBlock::OptimalOrientation() const {
    const Vec2 axis = Engine::Normalized(Vec2(RightNeighbourForMesh->Position() - LeftNeighbourForMesh->Position()));
    // A block with neither neighbour measures from itself to itself, which gives no direction.
    return axis == Vec2() ? Vec2(RIGHT) : axis;
}

PieceBlock::Square PieceBlock::Drawn() const {
    return {Center(), OptimalOrientation() * (HALF_BLOCK_SIZE * BlockObject->WorldScale().x)};
}

}  // namespace tarnwick::ZUB
