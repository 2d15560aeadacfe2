#pragma once

#include <string>
#include <string_view>

/// Numbers, casing and text order as the player expects them. The current culture is that of `Application::Language`.
/// Use these for what is shown or typed, never for what is stored.
namespace Engine::Culture {

enum class Grouping { Off, On };

/// Rounds halves away from zero and drops trailing zeros down to `minDecimals`: "1.234,5" in German.
std::string FormatNumber(double value, int minDecimals, int maxDecimals, Grouping grouping = Grouping::Off);

/// The shortest text that reads back as the same number, without groups: "0,1" in German.
std::string ToText(float value);
std::string ToText(double value);

/// Puts the minus sign and the symbol around a formatted amount, where the culture has them for a debt.
std::string NegativeCurrency(std::string_view amount, std::string_view symbol);

std::string DecimalSeparator();

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Dictionary order: negative when `a` comes first, 0 when they rank alike.
int Compare(std::string_view a, std::string_view b);

}  // namespace Engine::Culture
