/*
 * Keeps one number inside a range and in step with a text field, and passes it to the cheat on
 * request. Typed text goes through `ReadNumber` and `TakeTypedValue` to the virtual
 * `SetCurrentCheatValue`, which clamps it and rewrites the field. `OnValueTyped` then tells the
 * subclass, and on Return `TriggerCurrentValue` follows. Subclasses call `Initialization` first,
 * since it sets the range that later values are clamped to.
 */
#include "debug/cheats/menu/CheatMenuAdvanced.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/core/StringExtensions.h"

namespace Kestrune::Cheats {

using namespace Engine;

namespace {

/// An empty text reads as 0.
std::optional<double> ReadNumber(std::string text) {
    // The field takes either decimal separator, and never a group separator.
    std::ranges::replace(text, ',', '.');
    // The error stops here and becomes an empty optional, so a mistyped text does not escape into
    // the field's event.
    try {
        return StringExtensions::ToDouble(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

void CheatMenuAdvanced::Describe(Fields<CheatMenuAdvanced>& fields) {
    fields.Inherit<CheatMenuBase>();
    fields.Add("m_LeftValueText", &CheatMenuAdvanced::m_LeftValueText);
    fields.Add("m_RightValueText", &CheatMenuAdvanced::m_RightValueText);
    fields.Add("m_ButtonTriggerParent", &CheatMenuAdvanced::m_ButtonTriggerParent);
    fields.Add("m_CurrentValueField", &CheatMenuAdvanced::m_CurrentValueField);
}

void CheatMenuAdvanced::Initialization(const CheatAttributeAdvancedBase& attribute) {
    // The order matters: `limit` reads the flag set here, and the default is clamped to the two
    // limits. With both still at 0, a default of 5 would become 0.
    SetIsWholeNumbers(attribute.IsWholeNumbers());
    const auto limit = [this](double value) { return m_IsWholeNumbers ? TruncateToInt(value) : value; };
    m_MinValue = limit(attribute.MinValue());
    m_MaxValue = limit(attribute.MaxValue());
    SetCurrentCheatValue(attribute.DefaultValue());

    FirstButtonUnder(*m_ButtonTriggerParent)->OnClick.Subscribe(this, &CheatMenuAdvanced::TriggerCurrentValue);
    m_CurrentValueField->OnSubmit.Subscribe(this, &CheatMenuAdvanced::OnInputFieldValidateInput);
    m_CurrentValueField->OnEndEdit.Subscribe(this, [this](const std::string& text) {
        // A field left empty shows the value again; only Return takes the empty text, as 0.
        if (text.empty()) return SetCurrentCheatValue(m_CurrentCheatValue);
        // An untouched field must not cost precision. A value of 0.125 shows as "0.12", and
        // reading that back would replace it.
        if (text != CurrentValueText() && TakeTypedValue(text)) OnValueTyped();
    });
}

void CheatMenuAdvanced::SetIsWholeNumbers(bool isWholeNumbers) {
    m_IsWholeNumbers = isWholeNumbers;
    m_CurrentValueField->SetContent(isWholeNumbers ? InputContent::Integer : InputContent::Decimal);
}

void CheatMenuAdvanced::SetCurrentCheatValue(double value) {
    m_CurrentCheatValue = Clamp(value, m_MinValue, m_MaxValue);
    m_CurrentValueField->SetTextWithoutNotify(CurrentValueText());
}

void CheatMenuAdvanced::TriggerCurrentValue() const {
    // The cheat receives an int or a float, not the double that is kept here.
    if (m_IsWholeNumbers) {
        TriggerCheat(TruncateToInt(m_CurrentCheatValue));
    } else {
        TriggerCheat(static_cast<float>(m_CurrentCheatValue));
    }
}

void CheatMenuAdvanced::OnInputFieldValidateInput(const std::string& text) {
    if (!TakeTypedValue(text)) return;
    OnValueTyped();
    TriggerCurrentValue();
}

bool CheatMenuAdvanced::TakeTypedValue(std::string text) {
    const std::optional<double> number = ReadNumber(std::move(text));
    // Without a number this sets the current value again, which restores the field's text. A
    // number out of range still counts: in 0 to 10, a typed 25 becomes 10 and the result is true.
    SetCurrentCheatValue(number.value_or(m_CurrentCheatValue));
    return number.has_value();
}

// Only the text is rounded to two decimals; the stored value keeps its digits. So 0.125 goes
// through 12.5 and 12 to 0.12, while 0.375 gives 0.38.
std::string CheatMenuAdvanced::CurrentValueText() const {
    // Halves go to even, and adding zero turns "-0" into "0".
    return Culture::FormatNumber(std::nearbyint(m_CurrentCheatValue * 100.0) / 100.0 + 0.0, 0, 2);
}

}  // namespace Kestrune::Cheats
