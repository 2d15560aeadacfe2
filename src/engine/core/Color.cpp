/*
 * Parses the digits as one number, completes the alpha and unpacks the bytes through Color32.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>

#include "engine/core/Math.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits are opaque: "#ff8000" gives 0xff8000, then 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color32(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff).ToColor();
}

}  // namespace Engine
