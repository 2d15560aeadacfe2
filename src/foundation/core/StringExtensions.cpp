/*
 * Reads numbers, flags and versions from text, and splits, quotes and rewrites text. The real and
 * decimal conversions first take off a percent sign, then a `NumberScanner` consumes the rest from
 * the front, and its `End` rejects anything left over. `ToInt` uses the scanner directly. An empty
 * text counts as 0 before any scanning, while malformed text raises an error that quotes it.
 */
#include "foundation/core/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/text/Unicode.h"
#include "foundation/core/Debug.h"

namespace StringExtensions {

namespace {

using Kestrune::Core::Decimal;
namespace Unicode = Engine::Unicode;

/// Takes a number's text apart from the front.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : m_Text(text), m_Rest(Unicode::Trim(text)) {}

    bool Take(std::string_view token) {
        // A missing token leaves the rest untouched, so callers can try one alternative after
        // another.
        if (!m_Rest.starts_with(token)) return false;
        m_Rest.remove_prefix(token.size());
        return true;
    }

    /// -1, 1, or 0 when there is no sign.
    int Sign() { return Take("-") ? -1 : Take("+") ? 1 : 0; }

    std::string_view Digits() {
        const std::string_view digits = m_Rest.substr(0, m_Rest.find_first_not_of("0123456789"));
        m_Rest.remove_prefix(digits.size());
        return digits;
    }

    /// One digit at least, as a number that stops growing once it is far beyond any int.
    std::int64_t Integer() {
        // Beyond any int, yet small enough that ten times it plus a digit still fits 64 bits, so
        // the loop cannot overflow however many digits come.
        constexpr std::int64_t LIMIT = std::int64_t{1} << 40;
        const std::string_view digits = Digits();
        if (digits.empty()) Fail();
        std::int64_t value = 0;
        for (char digit : digits) value = std::min(value * 10 + (digit - '0'), LIMIT);
        return value;
    }

    /// The digits of "1,234.5", and how many of them are decimals.
    std::pair<std::string, std::size_t> Mantissa() {
        // For "1,234.5" this gives "12345" and 1. Commas count only after a first digit and before
        // the point, and the length of the groups is not checked.
        std::string digits(Digits());
        while (!digits.empty() && Take(",")) digits += Digits();
        const std::string_view decimals = Take(".") ? Digits() : "";
        digits += decimals;
        if (digits.empty()) Fail();
        return {digits, decimals.size()};
    }

    void End() const {
        if (!m_Rest.empty()) Fail();
    }

    [[noreturn]] void Fail() const { throw Engine::FormatError(Debug::Cat(Quote(m_Text), " is not a number")); }
    [[noreturn]] void Overflow() const { throw Engine::OverflowError(Debug::Cat(Quote(m_Text), " is too large")); }

private:
    // The text as it was given, kept for the error messages, while `m_Rest` shrinks. It is a view,
    // so the text must outlive the scanner.
    std::string_view m_Text;
    std::string_view m_Rest;
};

// Rebuilds the number without commas or point and leaves the conversion to `from_chars`.
// "1,234.5e2" has the digits 12345 and the exponent -1 + 2 = 1, so "012345e1" is read, which is
// 123450.
template <class Real>
Real ParseReal(std::string_view text) {
    NumberScanner scanner(text);
    const Real sign = scanner.Sign() < 0 ? -1 : 1;
    for (const auto& [name, value] : {std::pair("Infinity", std::numeric_limits<Real>::infinity()),
                                      std::pair("NaN", std::numeric_limits<Real>::quiet_NaN())}) {
        if (!scanner.Take(name)) continue;
        scanner.End();
        return sign * value;
    }

    auto [digits, decimals] = scanner.Mantissa();
    auto exponent = -static_cast<std::int64_t>(decimals);
    if (scanner.Take("e") || scanner.Take("E")) {
        const int direction = scanner.Sign() < 0 ? -1 : 1;
        exponent += direction * scanner.Integer();
    }
    scanner.End();

    // Without leading zeros, the count of digits tells the size of the number in the check below.
    // A zero loses all its digits here, and the "0" put in front keeps the text readable.
    digits.erase(0, digits.find_first_not_of('0'));
    const std::string plain = fmt::format("0{}e{}", digits, exponent);
    Real value = 0;
    const bool fits = std::from_chars(plain.data(), plain.data() + plain.size(), value).ec == std::errc();
    // `from_chars` fails for numbers too small as well as too large. "1e400" has 1 + 400 > 0 and
    // raises; "1e-400" does not, and stays 0.
    if (!fits && std::ssize(digits) + exponent > 0) scanner.Overflow();
    return sign * value;
}

Decimal ParseDecimal(std::string_view text) {
    NumberScanner scanner(text);
    int sign = scanner.Sign();
    const auto [digits, decimals] = scanner.Mantissa();
    // The sign may also stand behind, as in "5-", but not on both sides: the second one in "-5-"
    // is left over for `End` to reject.
    if (sign == 0) sign = scanner.Sign();
    scanner.End();
    return Decimal::FromDigits(sign < 0, digits, decimals);
}

template <class Number>
Number ParseWithPercentage(std::string_view text, Number (*parse)(std::string_view)) {
    // Only a wholly empty text is 0; a lone "%" leaves `parse` without digits, and it raises.
    if (text.empty()) return 0;
    if (!text.ends_with('%')) return parse(text);
    text.remove_suffix(1);
    if (text.find('%') != std::string_view::npos) throw Engine::Error("Unexpected percentage string");
    return parse(text) / 100;
}

}  // namespace

int ToInt(std::string_view value) {
    if (value.empty()) return 0;
    NumberScanner scanner(value);
    const int sign = scanner.Sign() < 0 ? -1 : 1;
    const std::int64_t number = sign * scanner.Integer();
    scanner.End();
    // Checked with the sign applied, so that -2147483648 passes although 2147483648 does not.
    if (!std::in_range<int>(number)) scanner.Overflow();
    return static_cast<int>(number);
}

float ToFloat(std::string_view value) {
    return ParseWithPercentage(value, &ParseReal<float>);
}

double ToDouble(std::string_view value) {
    return ParseWithPercentage(value, &ParseReal<double>);
}

Decimal ToDecimal(std::string_view value) {
    return ParseWithPercentage(value, &ParseDecimal);
}

bool ToBool(std::string_view value) {
    // Setting bit 0x20 turns capitals into small letters. Whatever is not "false" counts as true,
    // even "0" and an empty text.
    return !std::ranges::equal(value, std::string_view("false"), [](char a, char b) { return (a | 0x20) == b; });
}

int ToVersionInt(std::string_view version) {
    std::int64_t number = 0;
    try {
        for (std::string_view part : Split(version, '.')) {
            // "1.2.3" grows as 1, 102, 10203.
            number = number * 100 + ToInt(part);
            // An empty part needs its own test because `ToInt` takes it for 0. Checking the range
            // in each round also keeps the next multiplication within 64 bits.
            if (part.empty() || !std::in_range<int>(number)) return 0;
        }
    } catch (const Engine::Error&) {
        return 0;
    }
    return static_cast<int>(number);
}

std::vector<std::uint8_t> ToBytes(std::string_view str) {
    return {str.begin(), str.end()};
}

std::string FromBytes(std::span<const std::uint8_t> bytes) {
    return Unicode::Encode(Unicode::Decode(std::string(bytes.begin(), bytes.end())));
}

std::string UTF8ToUTF32(std::string_view str) {
    constexpr std::string_view PREFIX = "U+";
    constexpr std::size_t DIGITS = 5;

    std::string result;
    try {
        for (std::string_view rest = str; !rest.empty();) {
            const std::string_view code = rest.starts_with(PREFIX) ? rest.substr(PREFIX.size(), DIGITS) : "";
            // Exactly five capital hexadecimal digits make a code, as in "U+1F600"; anything else
            // is copied as it stands, byte by byte.
            if (code.size() == DIGITS && code.find_first_not_of("0123456789ABCDEF") == std::string_view::npos) {
                result += Unicode::Encode(static_cast<char32_t>(std::stoul(std::string(code), nullptr, 16)));
                rest.remove_prefix(PREFIX.size() + DIGITS);
            } else {
                result += rest.front();
                rest.remove_prefix(1);
            }
        }
    } catch (const Engine::Error& error) {
        Debug::LogWarningCat("[String Extensions] Exception ", error.what(),
                             " was raised during UTF32ization, returning original string instead");
        return std::string(str);
    }
    return result;
}

std::string AddSpacesBeforeCapitalLettes(std::string_view str) {
    const std::u32string characters = Unicode::Decode(str);
    std::string result;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // A capital starts a word next to a small letter on either side, so "MyHTTPServer" becomes
        // "My HTTP Server". At the last character, `i + 1` reads the string's terminating zero,
        // which is allowed.
        const bool startsWord = i > 0 && Unicode::IsUpper(characters[i]) &&
                                (Unicode::IsLower(characters[i - 1]) || Unicode::IsLower(characters[i + 1]));
        if (startsWord) result += ' ';
        result += Unicode::Encode(characters[i]);
    }
    return result;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // `text` shrinks past each separator, and what remains is the last piece. So "a..b" split at
    // '.' has an empty middle piece, and an empty text gives one empty piece. The pieces are views
    // into the caller's text, which must outlive them.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string Quote(std::string_view text) {
    constexpr std::size_t WHOLE = 40, SHOWN = 32;
    if (text.size() <= WHOLE) return Debug::Cat("'", text, "'");
    std::size_t shown = SHOWN;
    while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;  // A whole character.
    return fmt::format("'{}...' ({} bytes)", text.substr(0, shown), text.size());
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it changes nothing. The search goes on
    // behind each match, and inserted text is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace StringExtensions
