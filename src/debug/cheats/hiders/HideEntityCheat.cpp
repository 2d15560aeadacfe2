/*
 * Connects one static event to whatever visuals an object wants hidden. In a debug build the start
 * subscribes `Toggle` to the event and adds a hider component for each kind asked for. `ToggleUI`
 * stores the new state and raises the event, and each started instance passes the flag on to its
 * own hiders. The flags are read while the hiders are being added, so changing one afterwards has
 * no effect.
 */
#include "debug/cheats/hiders/HideEntityCheat.h"

#include "debug/cheats/hiders/CheatHiders.h"
#include "foundation/core/Debug.h"

namespace Kestrune::Cheats {

using namespace Engine;

void HideEntityCheat::Describe(Fields<HideEntityCheat>& fields) {
    fields.Add("m_HasMeshRenderer", &HideEntityCheat::m_HasMeshRenderer);
    fields.Add("m_HasCanvas", &HideEntityCheat::m_HasCanvas);
    fields.Add("m_HasGraphics", &HideEntityCheat::m_HasGraphics);
    fields.Add("m_HasShadow", &HideEntityCheat::m_HasShadow);
    fields.Add("m_HasSpriteRenderer", &HideEntityCheat::m_HasSpriteRenderer);
    fields.Add("m_HasLineRenderer", &HideEntityCheat::m_HasLineRenderer);
    fields.Add("m_HideSceneObject", &HideEntityCheat::m_HideSceneObject);
    fields.Add("m_HideMeshRenderer", &HideEntityCheat::m_HideMeshRenderer);
    fields.Add("m_HideCanvas", &HideEntityCheat::m_HideCanvas);
    fields.Add("m_HideGraphics", &HideEntityCheat::m_HideGraphics);
    fields.Add("m_HideShadow", &HideEntityCheat::m_HideShadow);
    fields.Add("m_HideSpriteRenderer", &HideEntityCheat::m_HideSpriteRenderer);
    fields.Add("m_HideLineRenderer", &HideEntityCheat::m_HideLineRenderer);
}

void HideEntityCheat::ToggleUI(bool showUI) {
    // Stored before the event goes out, so a handler that asks `UIShown()` already gets the new
    // state.
    s_UIShown = showUI;
    OnToggleUI.Raise(showUI);
}

// Each flag is overwritten, so one whose component has gone turns false again.
void HideEntityCheat::CheckComponent() {
    m_HasMeshRenderer = static_cast<bool>(GetComponent<MeshRenderer>());
    m_HasCanvas = static_cast<bool>(GetComponent<Canvas>());
    m_HasGraphics = static_cast<bool>(GetComponent<Graphic>());
    m_HasShadow = static_cast<bool>(GetComponent<Shadow>());
    m_HasSpriteRenderer = static_cast<bool>(GetComponent<SpriteRenderer>());
    m_HasLineRenderer = static_cast<bool>(GetComponent<LineRenderer>());
}

void HideEntityCheat::Toggle(bool enable) {
    for (const Ref<ICheatHider> hider : m_CheatHiderDictionary) hider->Toggle(enable);
}

template <class Hider>
void HideEntityCheat::AddHider(bool wanted) {
    // The hider joins the same object, and the list keeps it for `Toggle`. An unwanted kind leaves
    // no entry to call later.
    if (wanted) m_CheatHiderDictionary.push_back(Object().AddComponent<Hider>());
}

void HideEntityCheat::OnStart() {
    // Leaving here keeps a release build from subscribing or adding hiders.
    if (!Debug::IsDebugBuild()) return Destroy(this);

    OnToggleUI.Subscribe(this, &HideEntityCheat::Toggle);
    // The whole object needs no `m_Has` flag, as there is no component to look for.
    AddHider<CheatHider_SceneObject>(m_HideSceneObject);
    AddHider<CheatHider_MeshRenderer>(m_HasMeshRenderer && m_HideMeshRenderer);
    AddHider<CheatHider_Canvas>(m_HasCanvas && m_HideCanvas);
    AddHider<CheatHider_Graphics>(m_HasGraphics && m_HideGraphics);
    AddHider<CheatHider_Shadow>(m_HasShadow && m_HideShadow);
    AddHider<CheatHider_SpriteRenderer>(m_HasSpriteRenderer && m_HideSpriteRenderer);
    AddHider<CheatHider_LineRenderer>(m_HasLineRenderer && m_HideLineRenderer);
}

}  // namespace Kestrune::Cheats
