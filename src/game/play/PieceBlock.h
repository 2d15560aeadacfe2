#pragma once

#include "engine/physics2d/Rigidbody2D.h"

namespace tarnwick::ZUB {

/// One unit square of a soft piece. Its body spins freely, so its drawn orientation comes from its neighbours.
/// Positions are relative to the piece's own object.
struct PieceBlock {
    static constexpr Engine::Vec2i RIGHT{1, 0};
    static constexpr Engine::Vec2i TOP_RIGHT{1, 1};
    static constexpr Engine::Vec2i TOP{0, 1};
    static constexpr Engine::Vec2i TOP_LEFT{-1, 1};
    static constexpr Engine::Vec2i LEFT{-1, 0};
    static constexpr Engine::Vec2i BOTTOM_LEFT{-1, -1};
    static constexpr Engine::Vec2i BOTTOM{0, -1};
    static constexpr Engine::Vec2i BOTTOM_RIGHT{1, -1};

    static constexpr float BLOCK_SIZE = 1.f;
    static constexpr float HALF_BLOCK_SIZE = BLOCK_SIZE / 2.f;

    /// The block as it is drawn now.
    struct Square {
        /// Raises `OutOfRangeError` for a direction that is not a diagonal.
        Engine::Vec3 GetCorner(Engine::Vec2i direction) const;

        Engine::Vec3 center;
        Engine::Vec2 halfAxis;  ///< From the centre to the middle of the right side.
    };

    Engine::Vec3 Center() const;
    /// The block's own x axis, of unit length: from its left neighbour to its right one.
    Engine::Vec2 OptimalOrientation() const;
    Square Drawn() const;

    Engine::Vec2i Place;  ///< In the shape's grid.
    Engine::Ref<Engine::Transform> Parent;
    Engine::Ref<Engine::Transform> BlockObject;
    Engine::Ref<Engine::Rigidbody2D> Rigidbody;
    /// The block itself where the shape has none.
    Engine::Ref<Engine::Transform> LeftNeighbourForMesh;
    Engine::Ref<Engine::Transform> RightNeighbourForMesh;
};

}  // namespace tarnwick::ZUB
