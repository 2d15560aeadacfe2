/*
 * Gathers the randomizers found under a brick and runs them with a generator that the caller owns.
 * `Randomize` uses the stored list as it is, so `FindLevelBrickRandomizers` has to come first when
 * the hierarchy has changed. They share one generator, so their order decides which draws each one
 * gets.
 */
#include "templates/levelbuilder/LevelBrick.h"

namespace Kestrune::LevelBuilder {

using namespace Engine;

void LevelBrick::Describe(Fields<LevelBrick>& fields) {
    fields.Add("m_LevelBrickTypeIndex", &LevelBrick::m_LevelBrickTypeIndex);
    fields.Add("m_EndBrickTransform", &LevelBrick::m_EndBrickTransform);
    fields.Add("m_IncludeInProceduralGeneration", &LevelBrick::m_IncludeInProceduralGeneration);
    fields.Add("m_LevelBrickRandomizers", &LevelBrick::m_LevelBrickRandomizers);
}

void LevelBrick::FindLevelBrickRandomizers() {
    m_LevelBrickRandomizers = GetComponentsInChildren<Kestrune::LevelBuilder::LevelBrickRandomizer>();
}

void LevelBrick::Randomize(SeededRandom::LehmerRandom& random) {
    for (const auto& randomizer : m_LevelBrickRandomizers) randomizer->Randomize(random);
}

}  // namespace Kestrune::LevelBuilder
