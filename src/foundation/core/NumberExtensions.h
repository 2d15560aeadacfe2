#pragma once

#include <map>
#include <string>
#include <string_view>

namespace NumberExtensions {

enum class CurrencySymbolPosition { NoSpaceBefore, NoSpaceAfter, SpaceBefore, SpaceAfter };

/// Maps `from1`..`to1` onto `from2`..`to2`, without clamping. For floats, doubles and decimals.
template <class Number>
Number Remap(Number value, Number from1, Number to1, Number from2, Number to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

/// Computed in floats and rounded, halves to even.
int Remap(int value, int from1, int to1, int from2, int to2);

/// The float power, truncated.
int Pow(int i, int p);
float Pow(float f, float p);

/// From decimal exponent to suffix: K, M, B, T, then aa for 10^15 up to dt for 10^306. Empty until generated.
const std::map<int, std::string>& HugeMoneySuffixes();
bool HugeMoneySuffixesInitialized();
void GenerateHugeMoneySuffixes();

/// 1234567 with two decimals gives "1.23M". Below 1000 there are no decimals and no suffix.
std::string ToHugeMoneyString(double value, int decimalCount);

/// With the current culture's separators, and its own pattern for a negative amount. A double is cut down to its
/// decimals, so that nobody is shown more than they have; a float is rounded.
std::string ToMoneyString(double value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition);
std::string ToMoneyString(float value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition);
std::string ToMoneyString(int value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition);

/// In English: "22nd".
std::string ToOrdinalString(int value);

/// "" for 0. Raises `OutOfRangeError` outside 0..3999.
std::string ToRoman(int number);

}  // namespace NumberExtensions
