#pragma once

#include <span>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/SpringJoint2D.h"
#include "game/data/PieceData.h"
#include "game/play/PieceBlock.h"

namespace tarnwick::ZUB {

/// The physics of a piece: a rigid block for each square of its shape, and a spring between any two that touch,
/// diagonally too. The objects belong to the scene.
class SoftBody {
public:
    static constexpr float JOINT_DAMPING_RATIO = 0.1f;
    static constexpr float JOINT_FREQUENCY = 8.25f;

    /// Makes the blocks under `blockParent`, centred on it and on its layer, with their physics off.
    void Build(const Data::PieceData& shape, Engine::Transform& piece, Engine::Transform& blockParent);

    /// While it is off the blocks follow their parent and stop nothing. The springs rest at the lengths they have when
    /// it is switched on.
    void EnablePhysics(bool physicsEnabled);

    /// Row by row from the bottom.
    std::span<const PieceBlock> Blocks() const { return m_Blocks; }
    /// The mean of the bodies' positions.
    Engine::Vec2 Center() const;

private:
    void AddBlock(Engine::Vec2i place, Engine::Vec2 pivot, Engine::Transform& piece, Engine::Transform& blockParent);
    void Join(PieceBlock& block, const Data::PieceData& shape);
    const PieceBlock* Neighbour(const PieceBlock& block, Engine::Vec2i direction, const Data::PieceData& shape) const;

    std::vector<PieceBlock> m_Blocks;
    std::vector<Engine::Ref<Engine::SpringJoint2D>> m_Joints;
    std::vector<Engine::Ref<Engine::Collider2D>> m_Colliders;
};

}  // namespace tarnwick::ZUB
