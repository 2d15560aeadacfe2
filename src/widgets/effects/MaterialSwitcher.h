#pragma once

#include <optional>

#include "widgets/effects/RendererLinker.h"

namespace Kestrune::Widgets {

struct MaterialSwitcherParameters {
    static void Describe(Engine::Fields<MaterialSwitcherParameters>& fields);

    Engine::Ref<Engine::Material> Material;
    bool UseResetDelay = false;
    float ResetDelay = 1.f;
    bool UseRetriggerableDelay = false;
    float RetriggerableDelay = 0.f;
    bool ForceSwitch = false;
};

/// Puts one material on a set of renderers, for good or for a moment: a hit flash, for instance.
class MaterialSwitcher : public Engine::Component {
public:
    static void Describe(Engine::Fields<MaterialSwitcher>& fields);

    /// Without a material it takes the default parameters'. With a reset delay the first materials come back after it,
    /// and until then, and for the retriggerable delay after, only a forced switch acts. Delays are real seconds.
    void Switch(Engine::Ref<Engine::Material> material = {}, std::optional<float> resetDelay = {},
                std::optional<float> retriggerableDelay = {}, bool forceSwitch = false);
    void Switch(const MaterialSwitcherParameters& parameters);
    void DefaultSwitch() { Switch(m_DefaultParameters); }
    void ResetMaterials();
    /// Keeps the present material, and lets the next switch act.
    void StopSwitchRoutine();
    /// It counts only before the component is created.
    void SetRendererListToChildren() { m_Renderers = GetComponentsInChildren<Engine::Renderer>(); }

private:
    void OnCreate() override;
    void OnDisable() override;
    Engine::Routine Co_Reset(float resetDelay, float retriggerableDelay);

    MaterialSwitcherParameters m_DefaultParameters;
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;

    std::vector<Engine::Ref<RendererLinker>> m_RendererLinkers;
    Engine::RoutineHandle m_SwitchRoutine;
    bool m_Lock = false;
};

}  // namespace Kestrune::Widgets
