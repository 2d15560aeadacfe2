/*
 * Turns described values into JSON and copies records, in both cases by recursing through the
 * `ValueType` that describes the data. `Write` picks the form by kind, while `Copy` goes by which
 * functions the type provides. `RunBeforeStore` runs before a record's fields are read, and a copy
 * ends with `RunAfterLoad` on the target. Reading is left to `JsonReader`.
 */
#include "engine/core/Records.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Enums.h"
#include "engine/core/Json.h"
#include "engine/core/JsonReader.h"

namespace Engine {

namespace {

using Kind = ValueType::Kind;
using Remap = FunctionRef<Ref<Referable>(Ref<Referable>)>;

/// A float goes through its shortest text, so that 0.1f is written as 0.1.
template <class Number>
Json WriteNumber(Number number) {
    // JSON has no infinities, so these become texts; not-a-number becomes 0.
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return std::isnan(number) ? Json(0) : Json::parse(fmt::format("{}", number));
}

Json WriteFloats(const float* numbers, int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(WriteNumber(numbers[i]));
    return list;
}

Json Write(const ValueType& type, const void* value) {
    Json json;
    switch (type.kind) {
        case Kind::Bool: return *static_cast<const bool*>(value);
        case Kind::Integer: return type.getInteger(value);
        case Kind::Enum: {
            // The name is written only if it can be looked up again; else the number is stored.
            const std::string name = EnumName(*type.type, type.getInteger(value));
            return EnumValue(*type.type, name) ? Json(name) : Json(type.getInteger(value));
        }
        case Kind::Float: return WriteNumber(*static_cast<const float*>(value));
        case Kind::Double: return WriteNumber(*static_cast<const double*>(value));
        case Kind::Text: return *static_cast<const std::string*>(value);
        case Kind::Floats:
        case Kind::Color: return WriteFloats(static_cast<const float*>(value), type.count);
        case Kind::Ints:
            return std::vector(static_cast<const int*>(value), static_cast<const int*>(value) + type.count);
        case Kind::Rotation: {
            const Vec3 degrees = ToEuler(*static_cast<const Quat*>(value));
            return WriteFloats(&degrees.x, 3);
        }
        case Kind::List:
            json = Json::array();
            type.forEach(value,
                         [&](std::string_view, const void* item) { json.push_back(Write(type.element(), item)); });
            break;
        case Kind::Map:
            // A JSON object holds a key once, so a repeated key opens another object: entries a,
            // b, a become a list of one object with a and b and one with a. With no repeats, or no
            // entries, the single object is written without the list.
            json = Json::array({Json::object()});
            type.forEach(value, [&](std::string_view key, const void* item) {
                if (json.back().contains(key)) json.push_back(Json::object());
                json.back()[std::string(key)] = Write(type.element(), item);
            });
            return json.size() == 1 ? json.front() : json;
        case Kind::Optional:
        case Kind::Converted:
            // When nothing is visited, `json` stays null.
            type.forEach(value, [&](std::string_view, const void* item) { json = Write(type.element(), item); });
            break;
        case Kind::Record: {
            // The hook takes a mutable record, so writing can change the source. It has to run
            // before the fields are read for its changes to be written.
            void* record = const_cast<void*>(value);
            type.record().RunBeforeStore(record);
            json = Json::object();
            for (const Field& field : type.record().AllFields())
                json[field.Name()] = Write(field.Type(), field.In(record));
            break;
        }
        case Kind::AssetReference:
        case Kind::ObjectReference: break;
    }
    return json;
}

void Copy(const ValueType& type, void* to, const void* from, Remap remap) {
    if (type.assign) {
        type.assign(to, from);
    } else if (type.setReference) {
        type.setReference(to, remap(type.getReference(from)));
    } else if (type.record) {
        CopyRecord(type.record(), to, from, remap);
    } else {
        // Clearing first keeps old items from mixing with the copied ones. It also means that `to`
        // and `from` must not be the same container.
        type.clear(to);
        type.forEach(from, [&](std::string_view key, const void* original) {
            type.add(to, key, [&](void* copy) { Copy(type.element(), copy, original, remap); });
        });
    }
}

}  // namespace

std::string WriteJsonText(const ValueType& type, const void* value, bool indented) {
    return FormatJson(Write(type, value), indented);
}

void ReadJsonText(const ValueType& type, void* value, std::string_view text) {
    // The text is parsed in full before `Read` starts, so an error in parsing leaves `value`
    // untouched.
    JsonReader().Read(type, value, ParseJson(text));
}

void CopyRecord(const RecordType& type, void* to, const void* from, Remap remap) {
    void* original = const_cast<void*>(from);
    type.RunBeforeStore(original);
    // A nested record without `assign` comes back here through `Copy`, so its hooks finish before
    // the outer `RunAfterLoad`.
    for (const Field& field : type.AllFields()) Copy(field.Type(), field.In(to), field.In(original), remap);
    type.RunAfterLoad(to);
}

}  // namespace Engine
