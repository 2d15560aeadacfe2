/*
 * Formats numbers for display as money, ordinals and Roman numerals, and computes ranges and
 * powers through floats. The money overloads differ in how they treat surplus decimals, and all
 * end in `FormatMoney`, which places the symbol. A huge amount is first divided by a power of 1000
 * and then takes the same way, with its suffix as the symbol. The suffixes sit in one table for
 * the whole program, filled at the first need.
 */
#include "foundation/core/NumberExtensions.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/text/Culture.h"
#include "foundation/core/Debug.h"

namespace NumberExtensions {

namespace {

constexpr int MAX_EXPONENT = 306;

std::map<int, std::string> s_HugeMoneySuffixes;

std::string FormatMoney(double value, std::string_view symbol, int decimals, CurrencySymbolPosition position) {
    const auto format = [&](double amount) {
        return Engine::Culture::FormatNumber(amount, decimals, decimals, Engine::Culture::Grouping::On);
    };
    const std::string amount = format(std::abs(value));
    // Compares the formatted texts, so that an amount that rounds to nothing gets no minus: a
    // float of -0.001 with two decimals reads like zero.
    if (value < 0.0 && amount != format(0.0)) return Engine::Culture::NegativeCurrency(amount, symbol);

    switch (position) {
        case CurrencySymbolPosition::NoSpaceBefore: return Debug::Cat(symbol, amount);
        case CurrencySymbolPosition::NoSpaceAfter: return Debug::Cat(amount, symbol);
        case CurrencySymbolPosition::SpaceBefore: return Debug::Cat(symbol, " ", amount);
        case CurrencySymbolPosition::SpaceAfter: return Debug::Cat(amount, " ", symbol);
    }
    throw Engine::OutOfRangeError("currencySymbolPosition");
}

}  // namespace

int Remap(int value, int from1, int to1, int from2, int to2) {
    // The difference of two ints may not fit an int, so it is taken in 64 bits.
    const auto span = [](std::int64_t from, std::int64_t to) { return static_cast<float>(to - from); };
    return Engine::RoundToInt(span(from1, value) / span(from1, to1) * span(from2, to2) + static_cast<float>(from2));
}

int Pow(int i, int p) {
    // The casts select the float overload; with two ints this method would call itself without
    // end.
    return Engine::TruncateToInt(Pow(static_cast<float>(i), static_cast<float>(p)));
}

float Pow(float f, float p) {
    return std::pow(f, p);
}

const std::map<int, std::string>& HugeMoneySuffixes() {
    return s_HugeMoneySuffixes;
}

bool HugeMoneySuffixesInitialized() {
    return !s_HugeMoneySuffixes.empty();
}

void GenerateHugeMoneySuffixes() {
    if (HugeMoneySuffixesInitialized()) return;
    s_HugeMoneySuffixes = {{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
    // `i` counts the suffixes in base 26: exponent 93 has i = 26, and 26 / 26 = 1 with remainder 0
    // gives "ba".
    for (int exponent = 15, i = 0; exponent <= MAX_EXPONENT; exponent += 3, ++i) {
        s_HugeMoneySuffixes[exponent] = {static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
    }
}

std::string ToHugeMoneyString(double value, int decimalCount) {
    // Negated so that NaN, which fails every comparison, also goes this way. Negative amounts do
    // too, so they are not shortened.
    if (!(value >= 1000.0)) return ToMoneyString(value, "", 0, CurrencySymbolPosition::NoSpaceAfter);

    // For 1234567 the logarithm is about 6.09; a third of it, floored, is 2, and times 3 that
    // gives exponent 6, the key of "M".
    int exponent = Engine::TruncateToInt(std::floor(std::log10(value) / 3.0) * 3.0);
    if (exponent > MAX_EXPONENT) {
        Debug::LogWarning("[HugeMoney] Arriving at max value. Clamped to 10^306. Expect weird behaviours.");
        exponent = MAX_EXPONENT;
    }
    GenerateHugeMoneySuffixes();
    return ToMoneyString(value / std::pow(10.0, exponent), s_HugeMoneySuffixes.at(exponent), decimalCount,
                         CurrencySymbolPosition::NoSpaceAfter);
}

std::string ToMoneyString(double value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    const double factor = std::pow(10.0, decimalCount);
    // Flooring goes down for negative amounts too: -1.239 with two decimals becomes -1.24.
    const double cut = std::floor(value * factor) / factor;
    // A very large value can overflow to infinity when multiplied by the factor; it is then
    // formatted uncut.
    return FormatMoney(std::isfinite(cut) ? cut : value, currencySymbol, decimalCount, currencySymbolPosition);
}

std::string ToMoneyString(float value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    return FormatMoney(value, currencySymbol, decimalCount, currencySymbolPosition);
}

std::string ToMoneyString(int value, std::string_view currencySymbol, int decimalCount,
                          CurrencySymbolPosition currencySymbolPosition) {
    return FormatMoney(value, currencySymbol, decimalCount, currencySymbolPosition);
}

std::string ToOrdinalString(int value) {
    // A tens digit of 1 forces "th": 112 leaves 12, and 12 / 10 = 1, so `last` is 0. For 22 the
    // tens digit is 2 and `last` is 2, hence "nd".
    const int last = value % 100 / 10 == 1 ? 0 : value % 10;
    return std::to_string(value) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

std::string ToRoman(int number) {
    if (number < 0 || number > 3999) throw Engine::OutOfRangeError("insert value betwheen 1 and 3999");

    // Must stay in falling order, with pairs such as CM as entries of their own, for the greedy
    // loop below to work: 1994 becomes M, CM, XC, IV.
    constexpr std::pair<int, const char*> NUMERALS[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                        {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                        {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string roman;
    for (const auto& [worth, letters] : NUMERALS) {
        for (; number >= worth; number -= worth) roman += letters;
    }
    return roman;
}

}  // namespace NumberExtensions
