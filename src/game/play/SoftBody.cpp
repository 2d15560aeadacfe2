/*
 * Builds a piece as a lattice of separate rigid bodies tied by springs, which is what lets it
 * bend. `Build` first makes all the blocks and then joins them, keeping blocks, colliders and
 * joints in lists that `EnablePhysics` switches together. The blocks hang under one parent, but
 * record the piece's own transform as the origin of their positions.
 */
#include "game/play/SoftBody.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/data/DataManager.h"

namespace tarnwick::ZUB {

using Engine::Vec2;
using Engine::Vec2i;

namespace {

/// Keeps a piece at the bottom of a bad heap from being crushed flat or folded. An orderly pile never comes near it.
constexpr float JOINT_MAX_STRAIN = 0.2f;

/// Half of the eight neighbours, so that each pair gets one spring.
constexpr Vec2i JOINT_LOOKUP_DIRECTIONS[] = {PieceBlock::TOP_LEFT, PieceBlock::TOP, PieceBlock::TOP_RIGHT,
                                             PieceBlock::RIGHT};

}  // namespace

void SoftBody::Build(const Data::PieceData& shape, Engine::Transform& piece, Engine::Transform& blockParent) {
    // The grid's middle becomes the parent's origin: in a shape 3 by 2 the pivot is (1.5, 1), and
    // block (0, 0) sits at (-1, -0.5).
    const Vec2 pivot = Vec2(shape.Width(), shape.Height()) / 2.f;
    for (int y = 0; y < shape.Height(); ++y) {
        for (int x = 0; x < shape.Width(); ++x) {
            if (shape.HasBlock(x, y)) AddBlock({x, y}, pivot, piece, blockParent);
        }
    }
    // Joining waits until every block exists, because `Neighbour` looks blocks up in the list and
    // dereferences what it finds without checking for the end.
    for (PieceBlock& block : m_Blocks) Join(block, shape);
    EnablePhysics(false);
}

void SoftBody::AddBlock(Vec2i place, Vec2 pivot, Engine::Transform& piece, Engine::Transform& blockParent) {
    const auto object = Engine::Instantiate(Data::DataManager::BlockTemplate(), blockParent);
    object->SetLayer(blockParent.Object().Layer());
    Engine::Transform& transform = object->GetTransform();
    transform.SetLocalScale(PieceBlock::BLOCK_SIZE);
    transform.SetLocalPosition({Vec2(place) + PieceBlock::HALF_BLOCK_SIZE - pivot, 0.f});
    // Both mesh neighbours start as the block itself; `Join` replaces those that the shape really
    // has.
    m_Blocks.push_back({place, piece, transform, object->GetComponent<Engine::Rigidbody2D>(), transform, transform});
    m_Colliders.push_back(object->GetComponent<Engine::Collider2D>());
}

void SoftBody::Join(PieceBlock& block, const Data::PieceData& shape) {
    // In a full 2 by 2 square the bottom left block makes three springs, the bottom right two, the
    // top left one and the top right none: six, one for each pair.
    for (const Vec2i& direction : JOINT_LOOKUP_DIRECTIONS) {
        const PieceBlock* neighbour = Neighbour(block, direction, shape);
        if (!neighbour) continue;
        const auto joint = block.BlockObject->Object().AddComponent<Engine::SpringJoint2D>();
        joint->SetEnabled(false);
        joint->SetConnectedBody(neighbour->Rigidbody);
        joint->SetDampingRatio(JOINT_DAMPING_RATIO);
        joint->SetMaxStrain(JOINT_MAX_STRAIN);
        joint->SetFrequency(shape.FrequencyFactor() * JOINT_FREQUENCY);
        m_Joints.push_back(joint);
    }
    if (const auto* left = Neighbour(block, PieceBlock::LEFT, shape)) block.LeftNeighbourForMesh = left->BlockObject;
    if (const auto* right = Neighbour(block, PieceBlock::RIGHT, shape))
        block.RightNeighbourForMesh = right->BlockObject;
}

const PieceBlock* SoftBody::Neighbour(const PieceBlock& block, Vec2i direction, const Data::PieceData& shape) const {
    Vec2i place;
    if (!shape.HasNeighbour(block.Place.x, block.Place.y, direction, place)) return nullptr;
    return &*std::ranges::find(m_Blocks, place, &PieceBlock::Place);
}

// While physics is off, kinematic bodies ignore forces and trigger colliders push nothing away, so
// the blocks can be carried and scaled by their parent. The springs are off too, and `Build`
// leaves the piece in this state.
void SoftBody::EnablePhysics(bool physicsEnabled) {
    for (const PieceBlock& block : m_Blocks) block.Rigidbody->SetKinematic(!physicsEnabled);
    for (const auto& joint : m_Joints) joint->SetEnabled(physicsEnabled);
    for (const auto& collider : m_Colliders) collider->SetTrigger(!physicsEnabled);
}

// The mean of the bodies' world positions, which needs at least one block to divide by.
Vec2 SoftBody::Center() const {
    Vec2 sum;
    for (const PieceBlock& block : m_Blocks) sum += block.Rigidbody->Position();
    return sum / static_cast<float>(m_Blocks.size());
}

}  // namespace tarnwick::ZUB
