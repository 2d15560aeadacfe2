/*
 * Registers the level builder demo: its brick enum with the attribute that goes with it, then the
 * manager and the view.
 */
#include "debug/demos/levelbuilder/Register.h"

#include "debug/demos/levelbuilder/LevelBrickTypes.h"
#include "debug/demos/levelbuilder/LevelView.h"
#include "engine/app/Registry.h"

namespace Kestrune::LevelBuilder::Demo {

void Register(Engine::Registry& registry) {
    using Attribute = BricksData::LevelBrickEnumAttribute;
    // Keep the names in the enumerators' order.
    registry.AddEnum<LevelBrickTypes>({"None", "Start", "End", "Straight", "Step", "Turn"});
    registry.Add(Attribute::On<LevelBrickTypes>(Attribute::DEMO_MODULE));

    registry.AddComponent<DEMO_LevelManager>();
    registry.AddComponent<LevelView>();
    // The spawn methods are missing here because OnCreate subscribes them to their buttons.
    registry.AddMethod("StepSeed", &DEMO_LevelManager::StepSeed);
    registry.AddMethod("PickRandomSeed", &DEMO_LevelManager::PickRandomSeed);
    registry.AddMethod("StartTour", &DEMO_LevelManager::StartTour);
}

}  // namespace Kestrune::LevelBuilder::Demo
