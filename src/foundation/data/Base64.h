#pragma once

#include <string>
#include <string_view>

/// RFC 4648, with "+", "/" and padding.
namespace Kestrune::Base64 {

std::string Encode(std::string_view bytes);
/// Raises `FormatError`.
std::string Decode(std::string_view text);

}  // namespace Kestrune::Base64
