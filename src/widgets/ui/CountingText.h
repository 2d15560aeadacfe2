#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Text.h"

namespace Kestrune::Widgets {

/// Shows a number in the text of its object, and counts from one value to another.
class CountingText : public Engine::Component {
public:
    using TextModifier = std::function<std::string(std::string)>;

    static void Describe(Engine::Fields<CountingText>& fields);

    /// Raises `InvalidOperationError` until a value has been set.
    double Value() const;
    void SetValue(double value);
    /// From the value reached so far; without one it logs an error. Durations are scaled seconds.
    void CountTo(double value, float duration);
    /// Replaces the count in progress.
    void CountFromTo(double baseValue, double targetValue, float duration);

    /// These show something between the prefix and the suffix, and leave the value as it is.
    void SetText(std::string_view text);
    void SetText(double value);
    /// Has the last word on what is shown.
    void SetStringModifier(TextModifier modifier) { m_StringModifier = std::move(modifier); }

private:
    Engine::Routine Co_Count(double baseValue, double targetValue, float duration);

    bool m_HugeMoneyMode = false;  ///< "1.2M".
    int m_DecimalCount = 0;        ///< At most; trailing zeros are dropped.
    std::string m_Prefix;
    std::string m_Suffix;

    Engine::Ref<Engine::Text> m_Text;
    std::optional<double> m_CurrentValue;
    TextModifier m_StringModifier;
    Engine::RoutineHandle m_CurrentRoutine;
};

}  // namespace Kestrune::Widgets
