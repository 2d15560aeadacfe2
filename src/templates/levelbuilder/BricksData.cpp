/*
 * Keeps lists of brick templates under their type index and brings them back in order after edits.
 * Importing goes through the add method, which guards against repeats within one type. Cleaning
 * rebuilds the whole catalogue and sends the bricks it has to move through that same import.
 */
#include "templates/levelbuilder/BricksData.h"

#include <algorithm>

namespace Kestrune::LevelBuilder {

using namespace Engine;

void BricksData::Describe(Fields<BricksData>& fields) {
    fields.Add("m_LevelBrickTypeLevelBricks", &BricksData::m_LevelBrickTypeLevelBricks);
}

void BricksData::ImportLevelBricks(const LevelBrickList& bricks) {
    for (const Ref<LevelBrick> brick : bricks) AddLevelBrickByLevelBrickTypeIndex(brick, brick->LevelBrickTypeIndex());
}

// Works on a copy of the type's list and stores it back, so an unknown index starts a new list.
// New bricks go at the end, which keeps the places of those before them.
void BricksData::AddLevelBrickByLevelBrickTypeIndex(Ref<LevelBrick> brick, int index) {
    const LevelBrickList* listed = m_LevelBrickTypeLevelBricks.TryGetValue(index);
    LevelBrickList bricks = listed ? *listed : LevelBrickList();
    if (std::ranges::count(bricks, brick) == 0) bricks.push_back(brick);
    m_LevelBrickTypeLevelBricks.Set(index, std::move(bricks));
}

bool BricksData::IsLevelBrickAlreadyImported(Ref<LevelBrick> brick) const {
    return std::ranges::any_of(m_LevelBrickTypeLevelBricks,
                               [brick](const auto& entry) { return std::ranges::count(entry.Value, brick) > 0; });
}

void BricksData::CleanLevelBricks() {
    Catalogue cleaned;
    // Set aside until the new catalogue is in place, because their own type may not have been
    // visited yet. If 3 lists A and B, 5 lists C, and B is of type 5, the result is 3: A and 5: C,
    // B.
    LevelBrickList misfiled;
    for (const auto& [type, bricks] : m_LevelBrickTypeLevelBricks) {
        LevelBrickList kept;
        for (const Ref<LevelBrick> brick : bricks) {
            if (!brick || !brick->IncludeInProceduralGeneration()) continue;
            (brick->LevelBrickTypeIndex() == type ? kept : misfiled).push_back(brick);
        }
        if (!kept.empty()) cleaned.Set(type, std::move(kept));
    }
    m_LevelBrickTypeLevelBricks = std::move(cleaned);
    ImportLevelBricks(misfiled);
}

}  // namespace Kestrune::LevelBuilder
