#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrune::Core {

/// An exact base-ten number for amounts of money: a sign, a 96-bit integer, and 0 to 28 decimals. It remembers its
/// trailing zeros (12.50), which comparisons ignore. A result with too many digits is rounded, halves to even; one too
/// large raises `OverflowError`.
class Decimal {
public:
    static constexpr int MAX_SCALE = 28;

    /// The stored form: the integer in three words, and flags with the scale in bits 16-23 and the sign in bit 31.
    struct Bits {
        std::uint32_t flags = 0, hi = 0, lo = 0, mid = 0;
    };

    Decimal() = default;
    Decimal(std::int64_t value);
    Decimal(int value) : Decimal(std::int64_t{value}) {}
    /// A binary fraction is not exact. Use `StringExtensions::ToDecimal`.
    Decimal(double) = delete;

    /// `digits` ('0' to '9', any number of them) with the last `decimals` behind the point.
    static Decimal FromDigits(bool negative, std::string_view digits, std::size_t decimals);
    /// Raises `FormatError` for flags that no decimal has.
    static Decimal FromBits(Bits bits);

    Bits ToBits() const;
    double ToDouble() const;
    /// With "." and all its decimals, in any culture.
    std::string ToString() const;

    Decimal operator-() const;
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    /// Raises `DivideByZeroError`.
    friend Decimal operator/(Decimal a, Decimal b);
    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    class Wide;
    using Magnitude = unsigned __int128;

    /// `inexact`: the true value lies a little above `magnitude`, which then has digits to spare.
    static Decimal Fit(bool negative, Wide magnitude, int scale, bool inexact = false);
    Wide AtScale(int scale) const;

    Magnitude m_Magnitude = 0;
    int m_Scale = 0;
    bool m_Negative = false;
};

}  // namespace Kestrune::Core
