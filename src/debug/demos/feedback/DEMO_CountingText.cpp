/*
 * Connects an input field and a duration slider to a counting text. The slider's value is read
 * afresh at each `Go`, while `SetDurationText` only updates the label beside it.
 */
#include "debug/demos/feedback/DEMO_CountingText.h"

#include "engine/core/Errors.h"
#include "engine/text/Culture.h"
#include "foundation/core/StringExtensions.h"

namespace Kestrune::Widgets::Demo {

using namespace Engine;

namespace {

constexpr double FIRST_VALUE = 50.0;

}

void DEMO_CountingText::Describe(Fields<DEMO_CountingText>& fields) {
    fields.Add("m_TargetValue", &DEMO_CountingText::m_TargetValue);
    fields.Add("m_Duration", &DEMO_CountingText::m_Duration);
    fields.Add("m_DurationText", &DEMO_CountingText::m_DurationText);
    fields.Add("m_CountingText", &DEMO_CountingText::m_CountingText);
}

void DEMO_CountingText::OnCreate() {
    m_CountingText->SetValue(FIRST_VALUE);
    // Fills the label from the slider's initial value, before any change to the slider.
    SetDurationText(m_Duration->Value());
}

void DEMO_CountingText::Go() {
    if (m_TargetValue->GetText().empty()) throw FormatError("There is no number to count to");
    m_CountingText->CountTo(StringExtensions::ToInt(m_TargetValue->GetText()), m_Duration->Value());
}

void DEMO_CountingText::SetDurationText(float value) {
    const std::string number = Culture::FormatNumber(value, 1, 1);
    // Drops just the leading zero, so the culture's own decimal separator stays: 0 gives ".0s" and
    // 10 gives "10.0s".
    m_DurationText->SetText(number.substr(number.starts_with('0') ? 1 : 0) + "s");
}

}  // namespace Kestrune::Widgets::Demo
