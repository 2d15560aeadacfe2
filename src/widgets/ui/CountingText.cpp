/*
 * Keeps the last number set and shows it as text. A count is a routine that calls `SetValue` once
 * a frame, so the stored value moves with the display and `CountTo` can go on from halfway. Both
 * forms of `SetText` end in the string one, where the modifier receives the prefix and suffix too.
 */
#include "widgets/ui/CountingText.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/text/Culture.h"
#include "foundation/core/Debug.h"
#include "foundation/core/NumberExtensions.h"

namespace Kestrune::Widgets {

using namespace Engine;

void CountingText::Describe(Fields<CountingText>& fields) {
    fields.Add("m_HugeMoneyMode", &CountingText::m_HugeMoneyMode);
    fields.Add("m_DecimalCount", &CountingText::m_DecimalCount);
    fields.Add("m_Prefix", &CountingText::m_Prefix);
    fields.Add("m_Suffix", &CountingText::m_Suffix);
}

double CountingText::Value() const {
    if (!m_CurrentValue) throw InvalidOperationError("[CountingText] No value has been set");
    return *m_CurrentValue;
}

// A count in progress goes on and overwrites this value at its next step.
void CountingText::SetValue(double value) {
    m_CurrentValue = value;
    SetText(value);
}

void CountingText::CountTo(double value, float duration) {
    if (!m_CurrentValue)
        return Debug::LogError("[CountingText] No value set. Set a value first or use CountFromTo", this);
    CountFromTo(*m_CurrentValue, value, duration);
}

void CountingText::CountFromTo(double baseValue, double targetValue, float duration) {
    // This comes before the check for a hidden text, so that no old count can overwrite the new
    // target.
    m_CurrentRoutine.Stop();
    // A hidden text cannot count, but it must not show a stale number later.
    if (!Object().ActiveInHierarchy()) return SetValue(targetValue);
    m_CurrentRoutine = StartRoutine(Co_Count(baseValue, targetValue, duration));
}

Routine CountingText::Co_Count(double baseValue, double targetValue, float duration) {
    // A duration of 0 skips the loop, and with it the division. Counting from 0 to 200 over 2
    // seconds shows 50 at 0.5 seconds.
    for (float clock = 0.f; clock < duration;) {
        SetValue(baseValue + (targetValue - baseValue) * (clock / duration));
        clock += Time::DeltaTime();
        co_await NextFrame();
    }
    // The loop stops short of the full duration, so the exact target is set here.
    SetValue(targetValue);
}

void CountingText::SetText(std::string_view text) {
    // Looked up at first use; the object needs a `Text`, as the result is used unchecked.
    if (!m_Text) m_Text = GetComponent<Text>();
    std::string shown = m_Prefix + std::string(text) + m_Suffix;
    m_Text->SetText(m_StringModifier ? m_StringModifier(std::move(shown)) : std::move(shown));
}

void CountingText::SetText(double value) {
    if (!m_HugeMoneyMode) return SetText(Culture::FormatNumber(value, 0, m_DecimalCount));
    if (!NumberExtensions::HugeMoneySuffixesInitialized()) NumberExtensions::GenerateHugeMoneySuffixes();
    SetText(NumberExtensions::ToHugeMoneyString(value, m_DecimalCount));
}

}  // namespace Kestrune::Widgets
