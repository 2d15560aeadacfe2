#pragma once

#include "templates/levelbuilder/LevelBuilder.h"

namespace Kestrune::LevelBuilder {

/// Picks one of several hand-made levels, and replaces each of its bricks by one of the same type from the catalogue.
/// A type that the catalogue lacks is left out.
///
/// Players' levels depend on the order of the draws, so it must never change: ten that are discarded, the hand-made
/// level, and then for each brick its choice and the draws of its randomizers.
class SubstitutionLevelBuilder final : public LevelBuilder {
public:
    static void Describe(Engine::Fields<SubstitutionLevelBuilder>& fields);

    /// The level is named after the hand-made one and the seed, "Valley_Seed:7". Raises `OutOfRangeError` when there
    /// are no hand-made levels.
    Engine::Ref<Engine::SceneObject> CreateLevel(std::uint32_t seed, Engine::Ref<Engine::Transform> parent,
                                                 bool addRandomInLevelBricks) override;

private:
    void SetSeed(std::uint32_t seed);

    std::vector<Engine::Ref<Engine::SceneObject>> m_SubstitutionLevels;  ///< Each holds a placer that lists its bricks.
};

}  // namespace Kestrune::LevelBuilder
