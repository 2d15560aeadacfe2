/*
 * Lays a list of bricks as a chain, in which each brick takes the pose of the end marker before
 * it. A full placement starts from the placer's own transform, and the next pose is kept between
 * calls, so a later `PlaceBrick` continues the chain. The editing methods change the list alone,
 * and `PlaceBricks` must run again for the scene to follow.
 */
#include "templates/levelbuilder/LevelBrickPlacer.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "foundation/core/Debug.h"

namespace Kestrune::LevelBuilder {

using namespace Engine;

void LevelBrickPlacer::Describe(Fields<LevelBrickPlacer>& fields) {
    fields.Add("m_LevelBricks", &LevelBrickPlacer::m_LevelBricks);
}

void LevelBrickPlacer::PlaceBricks() {
    if (m_LevelBricks.empty()) return;
    m_NextSpawnPosition = GetTransform().Position();
    m_NextSpawnRotation = GetTransform().Rotation();
    for (const Ref<LevelBrick> brick : m_LevelBricks) PlaceBrick(*brick);
    OnBricksPlaced.Raise();
}

void LevelBrickPlacer::PlaceBricks(LevelBrickList bricks) {
    m_LevelBricks = std::move(bricks);
    PlaceBricks();
}

void LevelBrickPlacer::PlaceBrick(LevelBrick& brick) {
    brick.GetTransform().SetPosition(m_NextSpawnPosition);
    brick.GetTransform().SetRotation(m_NextSpawnRotation);
    // Read after the brick has moved, since the marker's world pose depends on the brick's. With a
    // marker 10 units along x, a brick placed at x = 20 puts the next one at x = 30.
    m_NextSpawnPosition = brick.EndBrickTransform()->Position();
    m_NextSpawnRotation = brick.EndBrickTransform()->Rotation();
}

void LevelBrickPlacer::GetLevelBricksInChildren() {
    m_LevelBricks.clear();
    for (const Ref<Transform> child : GetTransform().Children()) {
        const auto brick = child->GetComponent<LevelBrick>();
        if (brick && child->Object().ActiveSelf()) m_LevelBricks.push_back(brick);
    }
}

void LevelBrickPlacer::InsertLevelBrickAtIndex(Ref<LevelBrick> brick, int index) {
    // An index equal to the size is valid and appends: with 3 bricks, 0 to 3 pass and 4 throws.
    if (index < 0 || index > std::ssize(m_LevelBricks)) {
        throw OutOfRangeError(Debug::Cat("There is no place ", index, " among ", m_LevelBricks.size(), " bricks"));
    }
    m_LevelBricks.insert(m_LevelBricks.begin() + index, brick);
}

void LevelBrickPlacer::ReplaceBrick(Ref<LevelBrick> oldBrick, Ref<LevelBrick> newBrick, bool destroyOldLevelBrick) {
    const auto place = FindOrReport(oldBrick);
    if (place == m_LevelBricks.end()) return;
    *place = newBrick;
    // `oldBrick` is a handle of its own, so it still names the old brick after its slot in the
    // list was overwritten.
    if (destroyOldLevelBrick) Destroy(oldBrick->Object());
}

void LevelBrickPlacer::RemoveBrick(Ref<LevelBrick> brick) {
    const auto place = FindOrReport(brick);
    if (place != m_LevelBricks.end()) m_LevelBricks.erase(place);
}

// Finds the first match, so a brick listed twice is replaced or removed at its earlier place. On a
// miss it returns the end iterator, which callers must test before use.
LevelBrickList::iterator LevelBrickPlacer::FindOrReport(Ref<LevelBrick> brick) {
    const auto place = std::ranges::find(m_LevelBricks, brick);
    if (place == m_LevelBricks.end()) {
        Debug::LogErrorCat("[LevelBuilder] The given level brick ", brick->Object().Name(),
                           " not exist in the current list of m_LevelBricks");
    }
    return place;
}

}  // namespace Kestrune::LevelBuilder
