#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Records.h"
#include "engine/core/TypeName.h"
#include "foundation/core/Decimal.h"

/// Reading data out of texts. `Binarise` and `Debinarise` are in "foundation/data/ObjectStream.h".
namespace StringExtensions {

/// The number readers are strict and the same in every culture: white space around, a sign, "," between groups and "."
/// before decimals. "" reads as 0. They raise `FormatError` or `OverflowError`.
int ToInt(std::string_view value);
/// These also take one "%" at the very end, which divides by 100; the first two take an exponent.
float ToFloat(std::string_view value);
double ToDouble(std::string_view value);
Kestrune::Core::Decimal ToDecimal(std::string_view value);

/// False only for "false", in any letter case.
bool ToBool(std::string_view value);

/// Two digits a part: "1.2.3" gives 10203. 0 for anything malformed or too large.
int ToVersionInt(std::string_view version);

std::vector<std::uint8_t> ToBytes(std::string_view str);
/// Bytes that are not UTF-8 become U+FFFD.
std::string FromBytes(std::span<const std::uint8_t> bytes);

/// Replaces each "U+" with five upper-case hexadecimal digits by that character. When one is not a character, it warns
/// and returns the text as it is.
std::string UTF8ToUTF32(std::string_view str);

/// "HelloWorld" gives "Hello World", "XMLParser" gives "XML Parser".
std::string AddSpacesBeforeCapitalLettes(std::string_view str);

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Every occurrence, from left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// A text from outside in single quotes, for an error message: whole when short, else its first few characters and
/// its length in bytes, so that a huge input does not make a huge message.
std::string Quote(std::string_view text);

/// The XML form of a record, under a root element named after its class.
template <class T>
std::string XMLSerialize(const T& toSerialize) {
    return Engine::ToXml(toSerialize, Engine::ShortTypeName(typeid(T)));
}

/// Raises `FormatError` for a malformed document, or one of another class.
template <class T>
T XMLDeserialize(std::string_view toDeserialize) {
    return Engine::FromXml<T>(toDeserialize, Engine::ShortTypeName(typeid(T)));
}

}  // namespace StringExtensions
