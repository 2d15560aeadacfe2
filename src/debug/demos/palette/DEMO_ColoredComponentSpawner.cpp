/*
 * Spawns a copy of one object when the key goes down or when SpawnObject is called.
 */
#include "debug/demos/palette/DEMO_ColoredComponentSpawner.h"

#include "engine/input/Input.h"

namespace Kestrune::ColorPalette::Demo {

using namespace Engine;

void DEMO_ColoredComponentSpawner::Describe(Fields<DEMO_ColoredComponentSpawner>& fields) {
    fields.Add("m_SpawnKey", &DEMO_ColoredComponentSpawner::m_SpawnKey);
    fields.Add("m_ObjectToSpawn", &DEMO_ColoredComponentSpawner::m_ObjectToSpawn);
    fields.Add("m_SpawnRoot", &DEMO_ColoredComponentSpawner::m_SpawnRoot);
}

void DEMO_ColoredComponentSpawner::SpawnObject() {
    // With no object set, the key does nothing.
    if (!m_ObjectToSpawn) return;
    // The root is optional: without it the copy takes this object's position and rotation, but
    // this object is not passed as its parent.
    const Transform& place = m_SpawnRoot ? *m_SpawnRoot : GetTransform();
    Instantiate(m_ObjectToSpawn, place.Position(), place.Rotation(), m_SpawnRoot);
}

void DEMO_ColoredComponentSpawner::OnUpdate() {
    if (Input::GetKeyDown(m_SpawnKey)) SpawnObject();
}

}  // namespace Kestrune::ColorPalette::Demo
