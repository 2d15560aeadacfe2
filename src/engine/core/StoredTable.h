#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/Enums.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"

/// Lets a table class of one's own be a stored field, written as a JSON object. The class declares `StoredKey` (a text,
/// an integer or a registered enum) and `StoredElement` (any field type, references included), and has
///
///     void LoadEntry(StoredKey key, StoredElement element);   // called in stored order, on an empty table
///     void ForEachStoredEntry(auto visit) const;              // calls visit(key, element)
namespace Engine::Detail {

template <class Key>
std::string KeyToText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
Key KeyFromText(std::string_view text) {
    if constexpr (std::is_enum_v<Key>) {
        if (const auto member = ParseEnum<Key>(text)) return *member;
        return static_cast<Key>(KeyFromText<std::underlying_type_t<Key>>(text));
    } else if constexpr (std::is_integral_v<Key>) {
        Key key{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc() || end != text.data() + text.size()) {
            throw FormatError("'" + std::string(text) + "' cannot be a key of this table");
        }
        return key;
    } else {
        return Key(text);
    }
}

template <class Table>
requires requires {
    typename Table::StoredKey;
}
struct Container<Table> {
    using Key = typename Table::StoredKey;
    using Element = typename Table::StoredElement;
    static constexpr Kind KIND = Kind::Map;

    static void Add(Table& table, std::string_view key, Element&& element) {
        table.LoadEntry(KeyFromText<Key>(key), std::move(element));
    }

    static void ForEach(const Table& table, ValueType::Reader read) {
        table.ForEachStoredEntry([&](const Key& key, const Element& element) { read(KeyToText(key), &element); });
    }
};

}  // namespace Engine::Detail
