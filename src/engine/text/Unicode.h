#pragma once

#include <string>
#include <string_view>

/// Characters of UTF-8 texts, and their Unicode categories. Nothing here depends on the language.
namespace Engine::Unicode {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
/// Raises `OutOfRangeError` for a surrogate or a value beyond U+10FFFF.
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

bool IsLetter(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);

/// The text without the white space, of any script, at its two ends.
std::string_view Trim(std::string_view text);

}  // namespace Engine::Unicode
