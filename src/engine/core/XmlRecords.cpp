/*
 * Turns described values into XML text and back. `Write` and `Read` recurse over the same
 * `ValueType`: a record gets one child element per field, a list one per item, and a converted
 * value uses its own element in its other form. The public functions add or check the root element
 * around that. Kinds without a case here end in a `NotImplementedError`, and text that does not
 * parse in a `FormatError`.
 */
#include <charconv>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Enums.h"
#include "engine/core/Errors.h"
#include "engine/core/Records.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {

using Kind = ValueType::Kind;

// Writer and reader both take the element name of list items from here, so changing a name makes
// the items of existing texts be skipped on reading.
std::string ItemName(const ValueType& type) {
    switch (type.kind) {
        case Kind::Bool: return "boolean";
        case Kind::Text: return "string";
        default: return ShortTypeName(*type.type);
    }
}

[[noreturn]] void Unsupported(const ValueType& type) {
    throw NotImplementedError("XML records cannot hold a " + ShortTypeName(*type.type));
}

void Write(pugi::xml_node node, const ValueType& type, const void* value) {
    const auto setText = [&](const std::string& text) {
        // An empty string leaves the element without a text node, which reads back as an empty
        // string.
        if (!text.empty()) node.text().set(text.c_str());
    };
    switch (type.kind) {
        case Kind::Bool: return setText(*static_cast<const bool*>(value) ? "true" : "false");
        case Kind::Integer: return setText(std::to_string(type.getInteger(value)));
        case Kind::Enum: return setText(EnumName(*type.type, type.getInteger(value)));
        // This format gives the shortest digits that read back as the same number, so 0.1f becomes
        // 0.1.
        case Kind::Float: return setText(fmt::format("{}", *static_cast<const float*>(value)));
        case Kind::Double: return setText(fmt::format("{}", *static_cast<const double*>(value)));
        case Kind::Text: return setText(*static_cast<const std::string*>(value));
        case Kind::List:
            return type.forEach(value, [&](std::string_view, const void* item) {
                Write(node.append_child(ItemName(type.element()).c_str()), type.element(), item);
            });
        case Kind::Converted:
            // Writes into the same node, so the conversion leaves no trace in the element
            // structure.
            return type.forEach(value, [&](std::string_view, const void* form) { Write(node, type.element(), form); });
        case Kind::Record: {
            // Hooks and `Field::In` take a mutable record. A before-store hook may thus change the
            // value being saved, and it has to run before the fields are read.
            void* record = const_cast<void*>(value);
            type.record().RunBeforeStore(record);
            for (const Field& field : type.record().AllFields()) {
                Write(node.append_child(field.Name().c_str()), field.Type(), field.In(record));
            }
            return;
        }
        default: Unsupported(type);
    }
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    // For text of spaces alone the first search gives npos, which `min` turns into the full
    // length. The text is then empty, the second search gives npos, and npos + 1 is 0.
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

template <class Number>
bool Parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must use up the whole text: "12a" stops at the "a" and fails, as do empty text
    // and a number out of range.
    return error == std::errc() && end == text.end();
}

/// False when the element's text is not a value of that type.
bool ReadScalar(std::string_view text, const ValueType& type, void* value) {
    switch (type.kind) {
        case Kind::Bool:
            *static_cast<bool*>(value) = text == "true" || text == "1";
            return text == "true" || text == "1" || text == "false" || text == "0";
        case Kind::Enum:
            // An enum is looked up by name first. Text that is no known name is tried as a number,
            // so values written as digits load too.
            if (const auto number = EnumValue(*type.type, text)) return type.setInteger(value, *number);
            [[fallthrough]];
        case Kind::Integer: {
            // XML's integers may carry a plus sign, which the parser of numbers does not take.
            if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
            std::int64_t number = 0;
            // Parsing in 64 bits leaves the range check to `setInteger`: 300 parses, but is
            // refused for an 8-bit field.
            return Parse(text, number) && type.setInteger(value, number);
        }
        case Kind::Float: return Parse(text, *static_cast<float*>(value));
        case Kind::Double: return Parse(text, *static_cast<double*>(value));
        default: Unsupported(type);
    }
}

void Read(pugi::xml_node node, const ValueType& type, void* value) {
    // Strings are taken as they are, while the scalars below are trimmed first.
    if (type.kind == Kind::Text) {
        *static_cast<std::string*>(value) = node.text().get();
    } else if (type.kind == Kind::List) {
        // Items from the text replace those a default put there, instead of following them.
        type.clear(value);
        const std::string itemName = ItemName(type.element());
        // Children with another name than the item type's are passed over without an error.
        for (const pugi::xml_node child : node.children(itemName.c_str())) {
            type.add(value, {}, [&](void* item) { Read(child, type.element(), item); });
        }
    } else if (type.kind == Kind::Converted) {
        type.add(value, {}, [&](void* form) { Read(node, type.element(), form); });
    } else if (type.kind == Kind::Record) {
        for (const Field& field : type.record().AllFields()) {
            // A field without an element keeps the value it has, so defaults survive when the text
            // lacks the field. Elements that match no field are ignored.
            if (const pugi::xml_node child = node.child(field.Name().c_str()))
                Read(child, field.Type(), field.In(value));
        }
        // The hook sees all fields filled in, and nested records have already run their own hooks.
        type.record().RunAfterLoad(value);
    } else if (!ReadScalar(Trimmed(node.text().get()), type, value)) {
        throw FormatError(fmt::format("{} is not a valid {}", node.path(), ItemName(type)));
    }
}

}  // namespace

std::string WriteXmlText(const ValueType& type, const void* value, std::string_view rootName) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(std::string(rootName).c_str());
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    Write(root, type, value);

    // Saves of earlier releases declare UTF-16 although they are ordinary strings, and ours stay the same as theirs.
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
    root.print(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    // Cuts off the line break that printing leaves at the end.
    return std::string(Trimmed(text.view()));
}

void ReadXmlText(const ValueType& type, void* value, std::string_view rootName, std::string_view text) {
    pugi::xml_document document;
    // Naming the encoding makes the parser ignore the UTF-16 in the header. The extra flag keeps
    // text of white space when it is an element's only content, so a string of one space survives.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) throw FormatError(fmt::format("{} at byte {}", result.description(), result.offset));
    const pugi::xml_node root = document.document_element();
    if (root.name() != rootName) throw FormatError(fmt::format("expected <{}>, found <{}>", rootName, root.name()));
    // Fills the caller's value in place: when a later element throws, the fields read before it
    // stay changed.
    Read(root, type, value);
}

}  // namespace Engine
