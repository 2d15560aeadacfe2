/*
 * Steps through UTF-8 with ICU's macros, one character at a time, and tells which characters need
 * no glyph. Offsets are passed by value, so callers keep their own position.
 */
#include "engine/text/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Engine::Utf8 {

namespace {

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

char32_t At(std::string_view text, std::size_t offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(Bytes(text), offset, text.size(), character);
    return character;
}

std::size_t Next(std::string_view text, std::size_t offset) {
    // The macro reads the byte at `offset`, so the end must be caught first.
    if (offset >= text.size()) return text.size();
    U8_FWD_1(Bytes(text), offset, text.size());
    return offset;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    // ICU steps back with a signed 32-bit index.
    auto index = static_cast<std::int32_t>(offset);
    if (index > 0) U8_BACK_1(Bytes(text), 0, index);
    return index;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); at = Next(text, at)) ++length;
    return length;
}

// Ignorable characters include the zero-width joiner and variation selectors.
bool IsBlank(char32_t character) {
    return u_isUWhiteSpace(character) || u_iscntrl(character) ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace Engine::Utf8
