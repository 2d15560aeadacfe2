/*
 * Converts bytes to Base64 and back. Both directions shift input into `pending` and take output
 * from it once `bits`, the number of unused low bits, suffices.
 */
#include "foundation/data/Base64.h"

#include <cstdint>

#include "engine/core/Errors.h"

namespace Kestrune::Base64 {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t pending = 0;
    int bits = 0;
    for (char byte : bytes) {
        pending = pending << 8 | static_cast<std::uint8_t>(byte);
        for (bits += 8; bits >= 6; bits -= 6) text += ALPHABET[pending >> (bits - 6) & 63];
    }
    // Leftover bits are filled up with zeros: "M" gives "T", then its last two bits give "Q", and
    // padding makes "TQ==".
    if (bits > 0) text += ALPHABET[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string Decode(std::string_view text) {
    const bool whole = text.size() % 4 == 0;
    // At most two "=" are removed, so a third one fails the alphabet check below.
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
    if (!whole || text.find_first_not_of(ALPHABET) != std::string_view::npos) {
        throw Engine::FormatError("The text is not Base64");
    }

    std::string bytes;
    std::uint32_t pending = 0;
    int bits = 0;
    for (char letter : text) {
        pending = pending << 6 | static_cast<std::uint32_t>(ALPHABET.find(letter));
        bits += 6;
        if (bits < 8) continue;
        bits -= 8;
        // The cast drops older bits above the lowest eight.
        bytes += static_cast<char>(pending >> bits);
    }
    return bytes;
}

}  // namespace Kestrune::Base64
