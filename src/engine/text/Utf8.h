#pragma once

#include <cstddef>
#include <string_view>

/// Walking UTF-8 by byte offsets. A malformed sequence reads as U+FFFD.
namespace Engine::Utf8 {

/// The character that starts at `offset`, which lies inside the text.
char32_t At(std::string_view text, std::size_t offset);
/// These two stop at the ends of the text.
std::size_t Next(std::string_view text, std::size_t offset);
std::size_t Previous(std::string_view text, std::size_t offset);
/// In characters.
std::size_t Length(std::string_view text);

/// White space, control characters and the like: what needs no glyph.
bool IsBlank(char32_t character);

}  // namespace Engine::Utf8
