#pragma once

#include "engine/core/Event.h"
#include "templates/levelbuilder/LevelBrick.h"

namespace Kestrune::LevelBuilder {

/// Holds a level's bricks in order, and lays them end to end from its own place.
class LevelBrickPlacer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelBrickPlacer>& fields);

    /// Not raised for an empty list.
    Engine::Event<> OnBricksPlaced;

    const LevelBrickList& LevelBricks() const { return m_LevelBricks; }

    void PlaceBricks();
    /// The list becomes its own.
    void PlaceBricks(LevelBrickList bricks);
    /// Where the last placed brick ends. The list stays as it is.
    void PlaceBrick(LevelBrick& brick);

    // These change the list, and move nothing.

    /// Lists the active bricks among its direct children.
    void GetLevelBricksInChildren();
    /// Raises `OutOfRangeError`.
    void InsertLevelBrickAtIndex(Engine::Ref<LevelBrick> brick, int index);
    /// Both log an error, and do nothing else, for a brick that is not listed.
    void ReplaceBrick(Engine::Ref<LevelBrick> oldBrick, Engine::Ref<LevelBrick> newBrick, bool destroyOldLevelBrick);
    void RemoveBrick(Engine::Ref<LevelBrick> brick);

private:
    LevelBrickList::iterator FindOrReport(Engine::Ref<LevelBrick> brick);

    LevelBrickList m_LevelBricks;
    Engine::Vec3 m_NextSpawnPosition;
    Engine::Quat m_NextSpawnRotation;
};

}  // namespace Kestrune::LevelBuilder
