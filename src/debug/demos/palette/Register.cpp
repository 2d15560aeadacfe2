/*
 * Enters the palette demo's two components in the registry, and the spawner's SpawnObject as a
 * method under its own name.
 */
#include "debug/demos/palette/Register.h"

#include "debug/demos/palette/DEMO_ColoredComponentSpawner.h"
#include "debug/demos/palette/PaletteChoice.h"
#include "engine/app/Registry.h"

namespace Kestrune::ColorPalette::Demo {

void Register(Engine::Registry& registry) {
    registry.AddComponent<DEMO_ColoredComponentSpawner>();
    registry.AddComponent<PaletteChoice>();
    registry.AddMethod("SpawnObject", &DEMO_ColoredComponentSpawner::SpawnObject);
}

}  // namespace Kestrune::ColorPalette::Demo
