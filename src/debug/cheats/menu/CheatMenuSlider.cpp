/*
 * Keeps a slider and the typed number in step. A moved slider reports to `OnSliderMoved`, which
 * stores the value and may call the cheat; a typed number is sent to the slider and comes back the
 * same way.
 */
#include "debug/cheats/menu/CheatMenuSlider.h"

#include "engine/text/Culture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Kestrune::Cheats {

using namespace Engine;

void CheatMenuSlider::Describe(Fields<CheatMenuSlider>& fields) {
    fields.Inherit<CheatMenuAdvanced>();
    fields.Add("m_Slider", &CheatMenuSlider::m_Slider);
}

void CheatMenuSlider::SetUp(const CheatAttributeBase& attribute) {
    const auto& slider = dynamic_cast<const SliderCheatAttribute&>(attribute);
    Initialization(slider);
    m_LeftValueText->SetText(Culture::ToText(slider.MinValue()));
    m_RightValueText->SetText(Culture::ToText(slider.MaxValue()));

    m_Slider->SetRange(slider.MinValue(), slider.MaxValue());
    // Set silently, and before the subscription below, so that setting up does not call the cheat.
    m_Slider->SetValueWithoutNotify(static_cast<float>(m_CurrentCheatValue));
    m_Slider->OnValueChanged.Subscribe(this, &CheatMenuSlider::OnSliderMoved);

    m_NeedButtonToTriggerCheat = slider.NeedButtonToTriggerCheat();
    // `Initialization` looks for the button under this parent, so it can go only afterwards.
    if (!m_NeedButtonToTriggerCheat) Destroy(m_ButtonTriggerParent);
}

void CheatMenuSlider::SetIsWholeNumbers(bool isWholeNumbers) {
    CheatMenuAdvanced::SetIsWholeNumbers(isWholeNumbers);
    m_Slider->SetWholeNumbers(isWholeNumbers);
}

void CheatMenuSlider::OnValueTyped() {
    m_Slider->SetValue(static_cast<float>(m_CurrentCheatValue));
}

void CheatMenuSlider::OnSliderMoved(float value) {
    // Stored first, because `TriggerCurrentValue` sends the stored value and not the argument.
    SetCurrentCheatValue(value);
    if (!m_NeedButtonToTriggerCheat) TriggerCurrentValue();
}

}  // namespace Kestrune::Cheats
