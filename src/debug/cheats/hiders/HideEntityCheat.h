#pragma once

#include <vector>

#include "debug/cheats/hiders/ICheatHider.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Kestrune::Cheats {

/// Marks visuals that a tester can hide all at once, for a clean recording. A kind is hidden when both of its flags are
/// set. In a release build the component removes itself as it starts.
///
///     "HideEntityCheat": {"m_HasGraphics": true, "m_HideGraphics": true}
class HideEntityCheat final : public Engine::Component {
public:
    static inline Engine::Event<bool> OnToggleUI;

    static void Describe(Engine::Fields<HideEntityCheat>& fields);

    /// It outlasts scene loads.
    static bool UIShown() { return s_UIShown; }
    static void ToggleUI(bool showUI);

    /// Sets the `m_Has` flags from what the object holds. It counts only before the start.
    void CheckComponent();
    void Toggle(bool enable);

private:
    void OnStart() override;

    template <class Hider>
    void AddHider(bool wanted);

    static inline bool s_UIShown = true;

    bool m_HasMeshRenderer = false;
    bool m_HasCanvas = false;
    bool m_HasGraphics = false;
    bool m_HasShadow = false;
    bool m_HasSpriteRenderer = false;
    bool m_HasLineRenderer = false;

    bool m_HideSceneObject = false;
    bool m_HideMeshRenderer = false;
    bool m_HideCanvas = false;
    bool m_HideGraphics = false;
    bool m_HideShadow = false;
    bool m_HideSpriteRenderer = false;
    bool m_HideLineRenderer = false;

    std::vector<Engine::Ref<ICheatHider>> m_CheatHiderDictionary;
};

}  // namespace Kestrune::Cheats
