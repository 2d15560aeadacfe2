#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/JsonFwd.h"

/// JSON and XML forms of any described value. Reading starts from the value as it is: a field that the document lacks
/// keeps its value, one that the class lacks is ignored, and a malformed document raises `FormatError`.
/// References are not stored in records.
namespace Engine {

std::string WriteJsonText(const ValueType& type, const void* value, bool indented);
void ReadJsonText(const ValueType& type, void* value, std::string_view text);

/// One element per field, in order; a list holds one element per item, named "int", "string", "boolean", "float",
/// "double" or after the item's class.
std::string WriteXmlText(const ValueType& type, const void* value, std::string_view rootName);
/// The text is taken as UTF-8 whatever its declaration says. Another root element than `rootName` is an error.
void ReadXmlText(const ValueType& type, void* value, std::string_view rootName, std::string_view text);

template <class T>
std::string ToJson(const T& value, bool indented = false) {
    return WriteJsonText(ValueTypeOf<T>(), &value, indented);
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJsonText(ValueTypeOf<T>(), &value, text);
    return value;
}

template <class T>
std::string ToXml(const T& value, std::string_view rootName) {
    return WriteXmlText(ValueTypeOf<T>(), &value, rootName);
}

template <class T>
T FromXml(std::string_view text, std::string_view rootName) {
    T value{};
    ReadXmlText(ValueTypeOf<T>(), &value, rootName, text);
    return value;
}

/// Copies the stored fields of one record to another, passing every reference through `remap`, and runs the hooks.
void CopyRecord(const RecordType& type, void* to, const void* from, FunctionRef<Ref<Referable>(Ref<Referable>)> remap);

}  // namespace Engine
