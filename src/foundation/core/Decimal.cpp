/*
 * Does base-ten arithmetic by lifting 96-bit magnitudes into a wider integer, computing there and
 * letting `Fit` bring the result back. Addition and comparison first raise both operands to a
 * common scale with `AtScale`; multiplication adds the scales, and division raises the dividend
 * beforehand to gain decimals. `Fit` does the rounding for all the arithmetic and for parsed
 * digits, and gives a zero result no sign.
 */
#include "foundation/core/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Kestrune::Core {

namespace {

constexpr std::uint32_t SIGN_BIT = 0x8000'0000;
constexpr int SCALE_SHIFT = 16;

[[noreturn]] void ThrowOverflow() {
    throw Engine::OverflowError("The value is too large for a decimal");
}

}  // namespace

/// An unsigned integer with room for any intermediate result.
class Decimal::Wide {
public:
    explicit Wide(Magnitude value) {
        for (int i = 0; i < 4; ++i) m_Words[i] = static_cast<std::uint32_t>(value >> 32 * i);
    }

    bool Fits96Bits() const {
        return std::all_of(m_Words.begin() + 3, m_Words.end(), [](std::uint32_t word) { return word == 0; });
    }

    Magnitude Low96Bits() const { return Magnitude{m_Words[2]} << 64 | Magnitude{m_Words[1]} << 32 | m_Words[0]; }

    void MultiplyAdd(Magnitude factor96Bits, Magnitude addend) {
        for (std::uint32_t& word : m_Words) {
            // A 32-bit word times a 96-bit factor plus a carry below 2^96 still fits in 128 bits.
            // That is why the factor must not exceed 96 bits.
            addend += word * factor96Bits;
            word = static_cast<std::uint32_t>(addend);
            addend >>= 32;
        }
    }

    /// Returns the remainder.
    Magnitude Divide(Magnitude divisor96Bits) {
        Magnitude rest = 0;
        for (auto word = m_Words.rbegin(); word != m_Words.rend(); ++word) {
            // Long division from the highest word down. The rest is smaller than the 96-bit
            // divisor, so it can be shifted by 32 bits without loss, and each partial quotient
            // fits one word.
            rest = rest << 32 | *word;
            *word = static_cast<std::uint32_t>(rest / divisor96Bits);
            rest %= divisor96Bits;
        }
        return rest;
    }

    /// Adds `other` times 1 or -1. The result must not be negative.
    void Add(const Wide& other, std::int64_t sign) {
        std::int64_t carry = 0;
        for (std::size_t i = 0; i < m_Words.size(); ++i) {
            carry += m_Words[i] + sign * other.m_Words[i];
            m_Words[i] = static_cast<std::uint32_t>(carry);
            // The signed shift turns a negative column into a borrow: 0 - 1 stores 0xFFFFFFFF and
            // carries -1 into the next word.
            carry >>= 32;
        }
    }

    std::strong_ordering operator<=>(const Wide& other) const {
        // The words are stored lowest first, so comparing from the back lets the highest differing
        // word decide.
        return std::lexicographical_compare_three_way(m_Words.rbegin(), m_Words.rend(), other.m_Words.rbegin(),
                                                      other.m_Words.rend());
    }

private:
    // Ten words are 320 bits. Division needs the most: a 96-bit dividend raised by up to 29 + 28 =
    // 57 digits takes about 286.
    std::array<std::uint32_t, 10> m_Words{};  ///< Lowest first.
};

Decimal::Decimal(std::int64_t value)
    : m_Magnitude(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)),
      m_Negative(value < 0) {}

Decimal Decimal::Fit(bool negative, Wide magnitude, int scale, bool inexact) {
    Magnitude dropped = 0;
    while (scale > MAX_SCALE || !magnitude.Fits96Bits()) {
        // Only decimals can be given up. With none left, a magnitude over 96 bits has no decimal
        // form.
        if (scale == 0) ThrowOverflow();
        // `dropped` holds the latest digit removed, and `inexact` whether anything but zeros lay
        // behind it.
        inexact = inexact || dropped != 0;
        dropped = magnitude.Divide(10);
        --scale;
    }
    // An exact half goes to the even neighbour: 25 becomes 2 and 35 becomes 4. From 251 the 1 goes
    // first, so the 5 counts as more than half and gives 3.
    if (dropped > 5 || (dropped == 5 && (inexact || magnitude.Low96Bits() % 2 == 1))) {
        magnitude.MultiplyAdd(1, 1);
        // Rounding up can carry past 96 bits, so the sum is fitted once more.
        return Fit(negative, magnitude, scale);
    }
    Decimal result;
    result.m_Magnitude = magnitude.Low96Bits();
    result.m_Scale = scale;
    result.m_Negative = negative && result.m_Magnitude != 0;
    return result;
}

Decimal::Wide Decimal::AtScale(int scale) const {
    Wide magnitude(m_Magnitude);
    // A scale at or below the present one leaves the magnitude as it is; digits are never lost
    // here.
    for (int i = m_Scale; i < scale; ++i) magnitude.MultiplyAdd(10, 0);
    return magnitude;
}

Decimal Decimal::FromDigits(bool negative, std::string_view digits, std::size_t decimals) {
    Wide magnitude(0);
    const std::size_t whole = digits.size() - std::min(decimals, digits.size());
    int scale = 0;
    bool inexact = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // After 29 decimals, further digits matter only for rounding. Reducing them to one flag
        // keeps input of any length within `Wide`.
        if (scale > MAX_SCALE) {
            inexact = inexact || digits[i] != '0';
            continue;
        }
        magnitude.MultiplyAdd(10, static_cast<Magnitude>(digits[i] - '0'));
        if (i >= whole) {
            // Whole digits are checked one by one, so a long number is refused before it outgrows
            // `Wide`, while leading zeros pass.
            ++scale;
        } else if (!magnitude.Fits96Bits()) {
            ThrowOverflow();
        }
    }
    return Fit(negative, magnitude, scale, inexact);
}

Decimal Decimal::FromBits(Bits bits) {
    const std::uint32_t scale = (bits.flags & ~SIGN_BIT) >> SCALE_SHIFT;
    // The mask removed only the sign, so a stray bit from 24 to 30 makes the scale exceed 28 and
    // is refused too.
    if (scale > MAX_SCALE || (bits.flags & 0xFFFF) != 0) throw Engine::FormatError("These bits are not a decimal");
    Decimal result;
    result.m_Magnitude = Magnitude{bits.hi} << 64 | Magnitude{bits.mid} << 32 | bits.lo;
    result.m_Scale = static_cast<int>(scale);
    // A zero may carry a sign here, so `ToString`, negation and comparison look at the magnitude
    // as well.
    result.m_Negative = (bits.flags & SIGN_BIT) != 0;
    return result;
}

Decimal::Bits Decimal::ToBits() const {
    return {.flags = static_cast<std::uint32_t>(m_Scale) << SCALE_SHIFT | (m_Negative ? SIGN_BIT : 0),
            .hi = static_cast<std::uint32_t>(m_Magnitude >> 64),
            .lo = static_cast<std::uint32_t>(m_Magnitude),
            .mid = static_cast<std::uint32_t>(m_Magnitude >> 32)};
}

double Decimal::ToDouble() const {
    // Going through the text rounds once, to the nearest double, where converting the integer and
    // then dividing by a power of ten could round twice.
    const std::string text = ToString();
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the scale leaves a digit before the point: 5 at scale 2
    // becomes 005, then 0.05.
    std::string text = fmt::format("{:0{}}", m_Magnitude, m_Scale + 1);
    if (m_Scale > 0) text.insert(text.end() - m_Scale, '.');
    return m_Negative && m_Magnitude != 0 ? "-" + text : text;
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    result.m_Negative = !m_Negative && m_Magnitude != 0;
    return result;
}

Decimal operator+(Decimal a, Decimal b) {
    const int scale = std::max(a.m_Scale, b.m_Scale);
    // With the larger magnitude first, the difference cannot go below zero and takes that
    // operand's sign: 2 + -5 computes 5 - 2 and returns -3.
    if (a.AtScale(scale) < b.AtScale(scale)) std::swap(a, b);
    Decimal::Wide sum = a.AtScale(scale);
    sum.Add(b.AtScale(scale), a.m_Negative == b.m_Negative ? 1 : -1);
    return Decimal::Fit(a.m_Negative, sum, scale);
}

Decimal operator*(Decimal a, Decimal b) {
    Decimal::Wide product(a.m_Magnitude);
    product.MultiplyAdd(b.m_Magnitude, 0);
    // 1.5 * 0.25 is 15 * 25 = 375 at scale 1 + 2, or 0.375.
    return Decimal::Fit(a.m_Negative != b.m_Negative, product, a.m_Scale + b.m_Scale);
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.m_Magnitude == 0) throw Engine::DivideByZeroError("A decimal was divided by zero");
    constexpr int SCALE = Decimal::MAX_SCALE + 1;  // One digit more than can be kept, to round by.
    // The extra `b.m_Scale` digits cancel the divisor's own decimals, so the quotient has exactly
    // `SCALE` of them.
    Decimal::Wide quotient = a.AtScale(SCALE + b.m_Scale);
    const bool inexact = quotient.Divide(b.m_Magnitude) != 0;

    Decimal result = Decimal::Fit(a.m_Negative != b.m_Negative, quotient, SCALE, inexact);
    // Zeros produced by the raised scale are removed, but not those the operands imply: 1 / 4 ends
    // as 0.25, while 5.00 / 2 keeps 2.50.
    while (result.m_Scale > std::max(a.m_Scale - b.m_Scale, 0) && result.m_Magnitude % 10 == 0) {
        result.m_Magnitude /= 10;
        --result.m_Scale;
    }
    return result;
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
    const auto sign = [](Decimal value) { return value.m_Magnitude == 0 ? 0 : value.m_Negative ? -1 : 1; };
    if (sign(a) != sign(b)) return sign(a) <=> sign(b);
    // Of two negatives, the one with the larger magnitude is smaller. For -3 and -2 the swap
    // compares 2 with 3, which gives less.
    if (a.m_Negative) std::swap(a, b);
    return a.AtScale(Decimal::MAX_SCALE) <=> b.AtScale(Decimal::MAX_SCALE);
}

}  // namespace Kestrune::Core
