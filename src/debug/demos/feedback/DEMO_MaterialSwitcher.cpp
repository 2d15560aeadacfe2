/*
 * Feeds a `MaterialSwitcher` from four buttons. Press and release events only set or clear a flag,
 * and the frame update repeats the switch for as long as the flag is set. The two click buttons
 * act on the switcher at once.
 */
#include "debug/demos/feedback/DEMO_MaterialSwitcher.h"

namespace Kestrune::Widgets::Demo {

using namespace Engine;

void DEMO_MaterialSwitcher::Describe(Fields<DEMO_MaterialSwitcher>& fields) {
    fields.Add("m_DefaultButtonEventTrigger", &DEMO_MaterialSwitcher::m_DefaultButtonEventTrigger);
    fields.Add("m_HitButtonEventTrigger", &DEMO_MaterialSwitcher::m_HitButtonEventTrigger);
    fields.Add("m_DeadButton", &DEMO_MaterialSwitcher::m_DeadButton);
    fields.Add("m_ResetButton", &DEMO_MaterialSwitcher::m_ResetButton);
    fields.Add("m_HitParameters", &DEMO_MaterialSwitcher::m_HitParameters);
    fields.Add("m_DeadParameters", &DEMO_MaterialSwitcher::m_DeadParameters);
}

void DEMO_MaterialSwitcher::OnCreate() {
    // The switcher has to sit on the same object, since the handlers below and the held switches
    // use it without a check.
    m_MaterialSwitcher = GetComponent<MaterialSwitcher>();
    m_DefaultButtonEventTrigger->Down.Subscribe(this, [this] { m_HoldDefaultButton = true; });
    m_DefaultButtonEventTrigger->Up.Subscribe(this, [this] { m_HoldDefaultButton = false; });
    m_HitButtonEventTrigger->Down.Subscribe(this, [this] { m_HoldHitButton = true; });
    m_HitButtonEventTrigger->Up.Subscribe(this, [this] { m_HoldHitButton = false; });
    m_DeadButton->OnClick.Subscribe(this, [this] { m_MaterialSwitcher->Switch(m_DeadParameters); });
    m_ResetButton->OnClick.Subscribe(this, [this] { m_MaterialSwitcher->ResetMaterials(); });
}

void DEMO_MaterialSwitcher::OnUpdate() {
    if (m_HoldDefaultButton) OnHoldDefaultButton();
    // With both buttons held, the hit switch is requested after the default one in each frame.
    if (m_HoldHitButton) OnHoldHitButton();
}

}  // namespace Kestrune::Widgets::Demo
