/*
 * Makes the level builder's types known to the registry, along with the test controls that can be
 * called by name. `LevelBuilder` and `BaseTesting` are abstract, so their concrete classes are
 * added as components instead.
 */
#include "templates/levelbuilder/Register.h"

#include "engine/app/Registry.h"
#include "templates/levelbuilder/LevelBuilderTesting.h"
#include "templates/levelbuilder/SubstitutionLevelBuilder.h"

namespace Kestrune::LevelBuilder {

void Register(Engine::Registry& registry) {
    // The names follow the order of the enumerators, so a new kind needs its name at the same
    // place.
    registry.AddEnum<LevelBrickRandomizer::Randomization>({"None", "Rotate", "Inverse", "SetActive", "NegativeScale"});
    registry.AddEnum<LevelBrickRandomizer::Space>({"Self", "World"});
    registry.AddAsset<BricksData>();
    registry.AddComponent<LevelBrick>();
    registry.AddComponent<LevelBrickPlacer>();
    registry.AddComponent<LevelBrickRandomizer>();
    registry.AddComponent<LevelBuilderTesting>();
    registry.AddComponent<SubstitutionLevelBuilder>();

    // Pointers to the base's virtual methods still reach the override of the actual object.
    registry.AddMethod("StartTest", &BaseTesting::StartTest);
    registry.AddMethod("StopTest", &BaseTesting::StopTest);
    registry.AddMethod("NextTest", &BaseTesting::NextTest);
    registry.AddMethod("PreviousTest", &BaseTesting::PreviousTest);
    registry.AddMethod("ResetTest", &BaseTesting::ResetTest);
}

}  // namespace Kestrune::LevelBuilder
