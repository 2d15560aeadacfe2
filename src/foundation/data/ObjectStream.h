#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "foundation/core/Decimal.h"

namespace Kestrune::PrefsFields {

/// A member of an enum, with the names that the stored form knows the enum by.
struct StoredEnum {
    std::string library;   ///< The module's display name, with version and culture.
    std::string typeName;  ///< "Namespace.Outer+Enum".
    int value = 0;

    friend bool operator==(const StoredEnum&, const StoredEnum&) = default;
};

/// Everything that a preference field can hold.
using StoredObject = std::variant<std::string, bool, int, float, double, Core::Decimal, StoredEnum>;

}  // namespace Kestrune::PrefsFields

namespace StringExtensions {

/// The Base64 of an [MS-NRBF] stream of that one object. Earlier installs wrote this form, so it must never change.
std::string Binarise(const Kestrune::PrefsFields::StoredObject& value);

/// Reads the streams that `Binarise` writes and no others. Raises `FormatError`.
Kestrune::PrefsFields::StoredObject Debinarise(std::string_view text);

}  // namespace StringExtensions
