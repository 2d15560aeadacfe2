/*
 * Adds step buttons to the typed number. Clicks and typed texts alike end in
 * `SetCurrentCheatValue`, which lets the base clamp the value and then switches off the button
 * that has reached its limit.
 */
#include "debug/cheats/menu/CheatMenuSelection.h"

#include "engine/text/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrune::Cheats {

using namespace Engine;

void CheatMenuSelection::Describe(Fields<CheatMenuSelection>& fields) {
    fields.Inherit<CheatMenuAdvanced>();
    fields.Add("m_LeftButton", &CheatMenuSelection::m_LeftButton);
    fields.Add("m_RightButton", &CheatMenuSelection::m_RightButton);
}

void CheatMenuSelection::SetUp(const CheatAttributeBase& attribute) {
    const auto& selection = dynamic_cast<const SelectionCheatAttribute&>(attribute);
    // This already runs the override below with the default, so the buttons start in the right
    // state.
    Initialization(selection);
    m_StepValue = selection.StepValue();
    m_LeftValueText->SetText(Culture::ToText(-m_StepValue));
    m_RightValueText->SetText(Culture::ToText(m_StepValue));
    m_LeftButton->OnClick.Subscribe(this, [this] { SetCurrentCheatValue(m_CurrentCheatValue - m_StepValue); });
    m_RightButton->OnClick.Subscribe(this, [this] { SetCurrentCheatValue(m_CurrentCheatValue + m_StepValue); });
}

void CheatMenuSelection::SetCurrentCheatValue(double value) {
    CheatMenuAdvanced::SetCurrentCheatValue(value);
    // Exact comparison works because clamping lands on the limit itself. In 0 to 10 with a step of
    // 3, going up from 9 gives 12, then 10, and the right button goes off.
    m_LeftButton->SetInteractable(m_CurrentCheatValue != m_MinValue);
    m_RightButton->SetInteractable(m_CurrentCheatValue != m_MaxValue);
}

}  // namespace Kestrune::Cheats
