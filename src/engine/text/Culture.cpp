/*
 * Formats numbers, changes case and compares text by the rules of the application's language, with
 * ICU doing the work. Current builds a Rules set the first time a language is asked for and keeps
 * it, so a change of language takes effect at the next call. Text is UTF-8 outside and converted
 * to ICU's strings and back at each call.
 */
#include "engine/text/Culture.h"

#include <algorithm>
#include <map>
#include <memory>

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/text/Unicode.h"

namespace Engine::Culture {

namespace {

using Symbols = icu::DecimalFormatSymbols;

constexpr int MAX_DECIMALS = 99;
constexpr char16_t NO_BREAK_SPACE = 0x00A0;
constexpr char16_t NARROW_NO_BREAK_SPACE = 0x202F;

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::unique_ptr<icu::DecimalFormat> MakeFormat(const icu::Locale& locale, UNumberFormatStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, style, status));
    // The cast of a null pointer gives null, so this one test catches both a failed creation and a
    // format of another kind.
    if (!dynamic_cast<icu::DecimalFormat*>(format.get())) {
        throw Error(fmt::format("There is no number format for the language '{}'", locale.getName()));
    }
    return std::unique_ptr<icu::DecimalFormat>(static_cast<icu::DecimalFormat*>(format.release()));
}

struct Rules {
    explicit Rules(const std::string& language) : locale(language.c_str()), numbers(MakeFormat(locale, UNUM_DECIMAL)) {
        // A copy, so changes to it count only once it is set on the format again.
        Symbols symbols = *numbers->getDecimalFormatSymbols();
        // Few fonts have the narrow space that French groups its digits with.
        if (symbols.getSymbol(Symbols::kGroupingSeparatorSymbol) == icu::UnicodeString(NARROW_NO_BREAK_SPACE)) {
            symbols.setSymbol(Symbols::kGroupingSeparatorSymbol, icu::UnicodeString(NO_BREAK_SPACE));
        }
        numbers->setDecimalFormatSymbols(symbols);
        // ICU otherwise rounds halves to the even neighbour, which would turn 2.5 into 2 and not
        // 3.
        numbers->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
        decimalSeparator = ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol));

        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(locale, status));
        if (!collator) throw Error(fmt::format("There is no text order for the language '{}'", language));
    }

    // Must stay ahead of the number format, whose initialiser reads it.
    icu::Locale locale;
    std::unique_ptr<icu::DecimalFormat> numbers;
    std::unique_ptr<icu::Collator> collator;
    std::string decimalSeparator;
};

Rules& Current() {
    static std::map<std::string, Rules> byLanguage;
    const std::string& language = Application::Language();
    // Map nodes do not move, so the reference stays valid when other languages are added.
    return byLanguage.try_emplace(language, language).first->second;
}

std::string WithSeparator(std::string number) {
    // Large values such as "1e+20" have no point and pass unchanged.
    if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, DecimalSeparator());
    return number;
}

}  // namespace

std::string FormatNumber(double value, int minDecimals, int maxDecimals, Grouping grouping) {
    icu::DecimalFormat& format = *Current().numbers;
    // The format is shared and keeps its settings, so all three are set on every call. ICU raises
    // the maximum when the minimum exceeds it, so a minimum of 2 with a maximum of 0 gives two
    // decimals.
    format.setGroupingUsed(grouping == Grouping::On);
    format.setMaximumFractionDigits(std::clamp(maxDecimals, 0, MAX_DECIMALS));
    format.setMinimumFractionDigits(std::clamp(minDecimals, 0, MAX_DECIMALS));

    // ICU appends to its target, hence the remove() before formatting again. With two decimals,
    // -0.004 gives the same text as -0.0 and is therefore redone from 0.0.
    icu::UnicodeString text, zero;
    format.format(value, text);
    // A negative number that rounds to zero loses its sign.
    if (value <= 0.0 && text == format.format(-0.0, zero)) format.format(0.0, text.remove());
    return ToUtf8(text);
}

std::string ToText(float value) {
    return WithSeparator(fmt::format("{}", value));
}

std::string ToText(double value) {
    return WithSeparator(fmt::format("{}", value));
}

std::string NegativeCurrency(std::string_view amount, std::string_view symbol) {
    // A format of its own, so that the caller's symbol does not leak into the shared one. The
    // symbol must be set before the prefix and suffix are read, since they contain it.
    const auto format = MakeFormat(Current().locale, UNUM_CURRENCY);
    Symbols symbols = *format->getDecimalFormatSymbols();
    symbols.setSymbol(Symbols::kCurrencySymbol, FromUtf8(symbol));
    format->setDecimalFormatSymbols(symbols);

    icu::UnicodeString prefix, suffix;
    const std::string text =
        ToUtf8(format->getNegativePrefix(prefix) + FromUtf8(amount) + format->getNegativeSuffix(suffix));
    return std::string(Unicode::Trim(text));
}

std::string DecimalSeparator() {
    return Current().decimalSeparator;
}

std::string ToUpper(std::string_view text) {
    // Casing depends on the language, as with the Turkish dotted i, and may change the length: "ß"
    // becomes "SS".
    return ToUtf8(FromUtf8(text).toUpper(Current().locale));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(Current().locale));
}

int Compare(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    return Current().collator->compare(FromUtf8(a), FromUtf8(b), status);
}

}  // namespace Engine::Culture
