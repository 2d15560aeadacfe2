/*
 * Holds a colour in two forms, floats for arithmetic and bytes for compact storage. Color converts
 * to Color32 implicitly, with clamping and rounding, while the way back is the explicit ToColor. A
 * byte that goes through ToColor and back comes out unchanged.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// Four channels in 0..1, not premultiplied. Stored as "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f}; }
    static constexpr Color Red() { return {1.f, 0.f, 0.f}; }
    static constexpr Color Green() { return {0.f, 1.f, 0.f}; }
    static constexpr Color Blue() { return {0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // None of the operators clamps, so results may leave 0..1 until a conversion to Color32. Alpha
    // takes part like the other channels: scaling by 0.5 halves the opacity too.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// A colour of 8 bits a channel, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128. The comparisons come first
    // because casting a float outside the byte's range is undefined; a NaN fails both and gives 0.
    static constexpr std::uint8_t Byte(float channel) {
        return channel >= 1.f ? 255 : channel > 0.f ? static_cast<std::uint8_t>(channel * 255.f + 0.5f) : 0;
    }
};

}  // namespace Engine
