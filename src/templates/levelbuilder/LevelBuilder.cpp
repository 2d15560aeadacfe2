/*
 * Holds what level builders share: seed overrides, copying bricks under the current placer, and
 * randomizing them. `CreateLevel` is left to derived classes, which must set the placer before
 * they copy bricks. The generator is shared state, so repeated calls to the randomizing methods
 * continue its sequence and add to earlier changes.
 */
#include "templates/levelbuilder/LevelBuilder.h"

#include "templates/levelbuilder/LevelBuilderUtils.h"

namespace Kestrune::LevelBuilder {

using namespace Engine;

void LevelBuilder::SeedOverrider::Describe(Fields<SeedOverrider>& fields) {
    fields.Add("DefaultSeed", &SeedOverrider::DefaultSeed);
    fields.Add("NewSeed", &SeedOverrider::NewSeed);
}

void LevelBuilder::Describe(Fields<LevelBuilder>& fields) {
    fields.Add("m_BricksData", &LevelBuilder::m_BricksData);
    fields.Add("m_LevelTemplate", &LevelBuilder::m_LevelTemplate);
    fields.Add("m_SeedOverrider", &LevelBuilder::m_SeedOverrider);
}

void LevelBuilder::OnCreate() {
    m_LevelBrickEnumType = BricksData::LevelBrickEnumAttribute::FindMarkedEnum();
    // Cleaned before levels are built, so that draws pick from lists without empty entries or
    // excluded bricks.
    m_BricksData->CleanLevelBricks();
}

std::uint32_t LevelBuilder::GetSeed(std::uint32_t defaultSeed) const {
    for (const SeedOverrider& overrider : m_SeedOverrider) {
        // The first match wins and its result is not looked up again: with 5 to 8 and 8 to 2, seed
        // 5 gives 8. `cmp_equal` keeps a negative `DefaultSeed` from matching a large unsigned
        // seed.
        if (std::cmp_equal(overrider.DefaultSeed, defaultSeed)) return overrider.NewSeed;
    }
    return defaultSeed;
}

Ref<LevelBrick> LevelBuilder::InstantiateLevelBrick(const LevelBrick& brick) const {
    return LevelBuilderUtils::Instantiate<LevelBrick>(brick.Object(), Vec3(), Quat(),
                                                      m_LevelBrickPlacer->GetTransform());
}

void LevelBuilder::AddRandomInLevelBricks() {
    for (const Ref<LevelBrick> brick : m_LevelBrickPlacer->LevelBricks()) AddRandomInLevelBrick(*brick);
}

void LevelBuilder::AddRandomInLevelBrick(LevelBrick& brick) {
    // Refreshes the list first, since a copied brick may carry an outdated one.
    brick.FindLevelBrickRandomizers();
    brick.Randomize(m_LehmerRandom);
}

}  // namespace Kestrune::LevelBuilder
