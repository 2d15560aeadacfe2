/*
 * Swaps materials through a linker added to each listed renderer's object, and can swap them back
 * later. The lock is held through the reset delay and the retriggerable delay, and unforced
 * switches are dropped meanwhile. An accepted switch first stops the routine of the one before, so
 * that an old reset cannot undo the newer material.
 */
#include "widgets/effects/MaterialSwitcher.h"

namespace Kestrune::Widgets {

using namespace Engine;

void MaterialSwitcherParameters::Describe(Fields<MaterialSwitcherParameters>& fields) {
    fields.Add("Material", &MaterialSwitcherParameters::Material);
    fields.Add("UseResetDelay", &MaterialSwitcherParameters::UseResetDelay);
    fields.Add("ResetDelay", &MaterialSwitcherParameters::ResetDelay);
    fields.Add("UseRetriggerableDelay", &MaterialSwitcherParameters::UseRetriggerableDelay);
    fields.Add("RetriggerableDelay", &MaterialSwitcherParameters::RetriggerableDelay);
    fields.Add("ForceSwitch", &MaterialSwitcherParameters::ForceSwitch);
}

void MaterialSwitcher::Describe(Fields<MaterialSwitcher>& fields) {
    fields.Add("m_DefaultParameters", &MaterialSwitcher::m_DefaultParameters);
    fields.Add("m_Renderers", &MaterialSwitcher::m_Renderers);
}

void MaterialSwitcher::OnCreate() {
    for (const Ref<Renderer> renderer : m_Renderers)
        m_RendererLinkers.push_back(renderer->Object().AddComponent<RendererLinker>());
}

// A switch without a reset delay never takes the lock, so its material outlasts disabling.
void MaterialSwitcher::OnDisable() {
    // Deactivation ends the routine, which would leave a passing switch on, and locked, for good.
    if (!m_Lock) return;
    StopSwitchRoutine();
    ResetMaterials();
}

void MaterialSwitcher::Switch(const MaterialSwitcherParameters& parameters) {
    // No value is not the same as 0: a reset delay of 0 still brings the first materials back,
    // while none starts no routine at all.
    const auto onlyIf = [](bool used, float delay) { return used ? std::optional(delay) : std::nullopt; };
    Switch(parameters.Material, onlyIf(parameters.UseResetDelay, parameters.ResetDelay),
           onlyIf(parameters.UseRetriggerableDelay, parameters.RetriggerableDelay), parameters.ForceSwitch);
}

void MaterialSwitcher::Switch(Ref<Material> material, std::optional<float> resetDelay,
                              std::optional<float> retriggerableDelay, bool forceSwitch) {
    if (m_Lock && !forceSwitch) return;
    StopSwitchRoutine();
    for (const Ref<RendererLinker> linker : m_RendererLinkers) {
        if (linker) linker->SwitchMaterial(material ? material : m_DefaultParameters.Material);
    }
    if (resetDelay) m_SwitchRoutine = StartRoutine(Co_Reset(*resetDelay, retriggerableDelay.value_or(0.f)));
}

// With delays of 0.2 and 0.5, the material shows for 0.2 s and the lock opens after 0.7 s.
Routine MaterialSwitcher::Co_Reset(float resetDelay, float retriggerableDelay) {
    m_Lock = true;
    if (resetDelay > 0.f) co_await RealSeconds(resetDelay);
    if (retriggerableDelay > 0.f) {
        ResetMaterials();
        co_await RealSeconds(retriggerableDelay);
        m_Lock = false;
    } else {
        // A switch that is asked for in every frame then shows without a gap.
        m_Lock = false;
        co_await EndOfFrame();
        ResetMaterials();
    }
}

void MaterialSwitcher::ResetMaterials() {
    for (const Ref<RendererLinker> linker : m_RendererLinkers) {
        if (linker) linker->ResetMaterial();
    }
}

void MaterialSwitcher::StopSwitchRoutine() {
    m_SwitchRoutine.Stop();
    // The stopped routine can no longer open the lock itself, and without this later unforced
    // switches would be ignored.
    m_Lock = false;
}

}  // namespace Kestrune::Widgets
