/*
 * Fills C++ values in place from a JSON document, guided by run-time descriptions of their types.
 * `Read` picks the conversion by kind; records and containers come back to it for their parts,
 * mostly through `ReadAt`, which puts the part's name before the message of an error. Since values
 * are written as they are read, an error leaves those before it already changed.
 */
#include "engine/core/JsonReader.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Enums.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {

using Kind = ValueType::Kind;

// The value found is cut to 60 characters, so that a large object doesn't flood the message.
void Expect(bool holds, std::string_view expected, const Json& found) {
    if (!holds) throw FormatError(fmt::format("expected {}, found {:.60}", expected, FormatJson(found)));
}

// JSON has no number for infinity, so it is written as a text.
double ReadNumber(const Json& json) {
    if (json == "Infinity") return HUGE_VAL;
    if (json == "-Infinity") return -HUGE_VAL;
    Expect(json.is_number(), "a number", json);
    return json.get<double>();
}

void ReadInteger(const ValueType& type, void* value, const Json& json) {
    // An unsigned number above the signed 64-bit range, such as 9223372036854775808, would turn
    // negative in the conversion below, so it is refused first. A number written as 1.0 is no
    // integer here.
    const bool whole =
        json.is_number_unsigned() ? std::in_range<std::int64_t>(json.get<std::uint64_t>()) : json.is_number_integer();
    Expect(whole && type.setInteger(value, json.get<std::int64_t>()), "a whole number within range", json);
}

void ReadEnum(const ValueType& type, void* value, const Json& json) {
    // An enum may also be written as its number.
    if (!json.is_string()) return ReadInteger(type, value, json);
    if (const auto number = EnumValue(*type.type, json.get_ref<const std::string&>())) {
        type.setInteger(value, *number);
        return;
    }
    std::string names;
    for (const EnumMember& member : EnumMembers(*type.type)) names += (names.empty() ? "" : ", ") + member.name;
    Expect(false, fmt::format("a {} ({})", ShortTypeName(*type.type), names.empty() ? "not registered" : names), json);
}

}  // namespace

void JsonReader::Read(const ValueType& type, void* value, const Json& written) {
    // These kinds take a text as written. For an optional or converted value the decision falls to
    // the `Read` of its element, which knows whether it holds a text.
    const bool mayBeText = type.kind == Kind::Text || type.kind == Kind::Optional || type.kind == Kind::Converted;
    const Json& json = written.is_string() && !mayBeText ? Substitute(written) : written;

    // Numbers that a short list leaves out keep their values.
    const auto readNumbers = [&]<class Number>(Number* numbers, int count) {
        Expect(json.is_array() && std::ssize(json) <= count, fmt::format("a list of up to {} numbers", count), json);
        // Each number goes through `Read`, so a substituted text or "Infinity" works inside a list
        // too.
        for (const Json& number : json) Read(ValueTypeOf<Number>(), numbers++, number);
    };

    switch (type.kind) {
        case Kind::Bool:
            Expect(json.is_boolean(), "true or false", json);
            *static_cast<bool*>(value) = json.get<bool>();
            break;
        case Kind::Integer: ReadInteger(type, value, json); break;
        case Kind::Enum: ReadEnum(type, value, json); break;
        case Kind::Float: *static_cast<float*>(value) = static_cast<float>(ReadNumber(json)); break;
        case Kind::Double: *static_cast<double*>(value) = ReadNumber(json); break;
        case Kind::Text:
            Expect(json.is_string(), "a text", json);
            *static_cast<std::string*>(value) = json.get<std::string>();
            break;
        case Kind::Color:
            if (json.is_string()) {
                const auto color = Color::FromHex(json.get_ref<const std::string&>());
                Expect(color.has_value(), "#rrggbb or #rrggbbaa", json);
                *static_cast<Color*>(value) = *color;
                break;
            }
            // A colour that is no text is read as a list of its components.
            [[fallthrough]];
        case Kind::Floats: readNumbers(static_cast<float*>(value), type.count); break;
        case Kind::Ints: readNumbers(static_cast<int*>(value), type.count); break;
        case Kind::Rotation: {
            Vec3 degrees;
            readNumbers(&degrees.x, 3);
            *static_cast<Quat*>(value) = FromEuler(degrees);
            break;
        }
        case Kind::List:
        case Kind::Optional:
        case Kind::Map:
        case Kind::Converted: ReadContainer(type, value, json); break;
        case Kind::Record: ReadRecord(type.record(), value, json); break;
        case Kind::AssetReference:
        case Kind::ObjectReference:
            Expect(json.is_string() || json.is_null(), "a name or null", json);
            // Null clears the reference without a lookup.
            type.setReference(value, json.is_null() ? nullptr : Resolve(type, json.get_ref<const std::string&>()));
            break;
    }
}

// Goes by the members written, so a field that the document leaves out keeps its value.
void JsonReader::ReadRecord(const RecordType& type, void* record, const Json& json) {
    Expect(json.is_object(), "an object", json);
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        if (const Field* field = type.FindField(name)) {
            ReadAt(name, field->Type(), field->In(record), member);
        } else {
            OnUnknownField(name);
        }
    }
    // Last, because the hook needs the fields filled: a `Gradient` sorts its keys here.
    type.RunAfterLoad(record);
}

void JsonReader::ReadContainer(const ValueType& type, void* value, const Json& json) {
    if (type.kind == Kind::List) Expect(json.is_array(), "a list", json);
    // Cleared once before anything is added, so the document replaces the old contents instead of
    // adding to them.
    if (type.clear) type.clear(value);

    const auto addItems = [&](const Json& items) {
        if (type.kind == Kind::Map) Expect(items.is_object(), "an object", items);
        // For a list, the key of an item is its index as text, which then serves as the place in
        // an error.
        for (const auto& item : items.items()) {
            type.add(value, item.key(),
                     [&](void* element) { ReadAt(item.key(), type.element(), element, item.value()); });
        }
    };

    // A map may be written as a list of objects, whose members are added in turn to the same map.
    if (type.kind == Kind::Map && json.is_array()) {
        for (const Json& part : json) addItems(part);
    } else if (type.kind == Kind::List || type.kind == Kind::Map) {
        // An optional that is null gets no element, while a converted value is handed the null to
        // read.
        addItems(json);
    } else if (type.kind == Kind::Converted || !json.is_null()) {
        // The element is the whole value and has no name of its own, hence `Read` and not
        // `ReadAt`.
        type.add(value, {}, [&](void* element) { Read(type.element(), element, json); });
    }
}

// Places add up from the inside out: a wrong time in a gradient's second key ends as "keys: 1:
// time: expected a number, found true".
void JsonReader::ReadAt(std::string_view place, const ValueType& type, void* value, const Json& json) {
    try {
        Read(type, value, json);
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace Engine
