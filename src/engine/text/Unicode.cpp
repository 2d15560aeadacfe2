/*
 * Converts between UTF-8 and code points, sorts characters into categories with ICU and trims
 * white space. `Decode` and `Trim` step through the bytes with the same `Next`, so malformed input
 * reads alike in both.
 */
#include "engine/text/Unicode.h"

#include <cstdint>

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/core/Errors.h"

namespace Engine::Unicode {

namespace {

// Moves `position` past the character it returns. It must lie inside the text on entry.
char32_t Next(std::string_view text, std::size_t& position) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), position, text.size(), character);
    return static_cast<char32_t>(character);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += Next(text, position);
    return characters;
}

std::string Encode(char32_t character) {
    const auto value = static_cast<std::uint32_t>(character);
    // Checked first because the append macro below does not check its input.
    if (value > UCHAR_MAX_VALUE || U_IS_SURROGATE(value)) {
        throw OutOfRangeError(fmt::format("U+{:04X} is not a character", value));
    }
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, value);
    return {bytes, length};
}

// One invalid character raises the error for the whole text.
std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) text += Encode(character);
    return text;
}

bool IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}

bool IsUpper(char32_t character) {
    return u_isupper(static_cast<UChar32>(character));
}

bool IsLower(char32_t character) {
    return u_islower(static_cast<UChar32>(character));
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0, end = 0;
    for (std::size_t position = 0; position < text.size();) {
        // `end` follows the last character that is not white space, and 0 means none was seen yet.
        // For "  a b " the result runs from 2 to 5; a blank text gives an empty view.
        const std::size_t start = position;
        if (u_isUWhiteSpace(static_cast<UChar32>(Next(text, position)))) continue;
        if (end == 0) begin = start;
        end = position;
    }
    return text.substr(begin, end - begin);
}

}  // namespace Engine::Unicode
