/*
 * Builds a level by drawing a pattern level and replacing each of its bricks with a random one of
 * the same type. The pattern is just read, and the copies go under a new instance of the level
 * template. Pattern, bricks and randomizers draw from one generator in a fixed order, so an added,
 * dropped or moved draw changes the levels that existing seeds give.
 */
#include "templates/levelbuilder/SubstitutionLevelBuilder.h"

#include "foundation/core/CheckedAt.h"

namespace Kestrune::LevelBuilder {

using namespace Engine;

namespace {

/// The first draws of a small seed are small themselves.
constexpr int DISCARDED_DRAWS = 10;

template <class T>
Ref<T> DrawFrom(const std::vector<Ref<T>>& choices, SeededRandom::LehmerRandom& random) {
    return Core::CheckedAt(choices, random.Range(0, static_cast<int>(choices.size())));
}

Ref<LevelBrickPlacer> PlacerOf(const SceneObject& level) {
    return level.GetComponentInChildren<LevelBrickPlacer>(Inactive::Include);
}

}  // namespace

void SubstitutionLevelBuilder::Describe(Fields<SubstitutionLevelBuilder>& fields) {
    // Brings in the base's fields, such as the catalogue and the template, which `CreateLevel`
    // needs.
    fields.Inherit<LevelBuilder>();
    fields.Add("m_SubstitutionLevels", &SubstitutionLevelBuilder::m_SubstitutionLevels);
}

void SubstitutionLevelBuilder::SetSeed(std::uint32_t seed) {
    m_LehmerRandom.SetSeed(seed);
    // Changing this count changes the level of a given seed.
    for (int i = 0; i < DISCARDED_DRAWS; ++i) m_LehmerRandom.Value();
}

Ref<SceneObject> SubstitutionLevelBuilder::CreateLevel(std::uint32_t seed, Ref<Transform> parent,
                                                       bool addRandomInLevelBricks) {
    seed = GetSeed(seed);
    SetSeed(seed);
    const SceneObject& pattern = *DrawFrom(m_SubstitutionLevels, m_LehmerRandom);

    m_InstantiatedLevel = Instantiate(m_LevelTemplate, parent);
    m_InstantiatedLevel->SetName(pattern.Name() + "_Seed:" + std::to_string(seed));
    // Set before the loop, because `InstantiateLevelBrick` parents its copies to this placer.
    m_LevelBrickPlacer = PlacerOf(*m_InstantiatedLevel);

    LevelBrickList bricks;
    for (const Ref<LevelBrick> original : PlacerOf(pattern)->LevelBricks()) {
        const auto* choices = m_BricksData->LevelBrickTypeLevelBricks().TryGetValue(original->LevelBrickTypeIndex());
        // A type without a list is left out and uses no draw, so the level can be shorter than its
        // pattern.
        if (!choices) continue;
        bricks.push_back(InstantiateLevelBrick(*DrawFrom(*choices, m_LehmerRandom)));
        if (addRandomInLevelBricks) AddRandomInLevelBrick(*bricks.back());
    }
    // Placed after randomizing, so the chain follows the end markers as the randomizers left them.
    m_LevelBrickPlacer->PlaceBricks(std::move(bricks));

    OnBuildLevel.Raise();
    return m_InstantiatedLevel;
}

}  // namespace Kestrune::LevelBuilder
