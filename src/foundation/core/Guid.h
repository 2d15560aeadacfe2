#pragma once

#include <string>

/// Random identifiers (RFC 4122, version 4). Making one disturbs no seeded generator.
namespace Kestrune::Core::Guid {

/// 32 lower-case hexadecimal digits.
std::string NewDigits();
/// The same in five groups with hyphens: 36 characters.
std::string NewHyphenated();

}  // namespace Kestrune::Core::Guid
