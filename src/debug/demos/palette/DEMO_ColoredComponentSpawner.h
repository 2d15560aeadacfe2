#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Transform.h"

namespace Kestrune::ColorPalette::Demo {

/// Copies a template at each press of a key, to show that new linkers take the live colours.
class DEMO_ColoredComponentSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Fields<DEMO_ColoredComponentSpawner>& fields);

    /// At the spawn root and under it; without one, at the spawner's own place and with no parent.
    void SpawnObject();

private:
    void OnUpdate() override;

    Engine::Key m_SpawnKey = Engine::Key::Space;
    Engine::Ref<Engine::SceneObject> m_ObjectToSpawn;
    Engine::Ref<Engine::Transform> m_SpawnRoot;
};

}  // namespace Kestrune::ColorPalette::Demo
