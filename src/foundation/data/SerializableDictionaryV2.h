#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/data/OrderedTable.h"

namespace Kestrune::SerializableDictionaries::V2 {

/// A storable dictionary that loses nothing of its stored list. Of a key stored twice, the first value counts; the
/// later entries are ignored by every lookup, flagged by `KeyCollision`, and stored again in their places.
template <class TKey, class TValue>
class SerializableDictionary : private OrderedTable<TKey, TValue> {
    using Table = OrderedTable<TKey, TValue>;

public:
    using KeyValuePair = typename Table::Pair;
    using typename Table::StoredElement;
    using typename Table::StoredKey;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<KeyValuePair> pairs) : Table(pairs) {}

    using Table::Add;
    using Table::begin;
    using Table::ContainsKey;
    using Table::Count;
    using Table::end;
    using Table::Keys;
    using Table::Set;
    using Table::TryGetValue;
    using Table::Values;
    using Table::operator[];

    /// Whether the last load met a repeated key.
    bool KeyCollision() const { return m_KeyCollision; }

    /// A mark for callers; no operation looks at it.
    bool IsReadOnly() const { return m_IsReadOnly; }
    void SetIsReadOnly(bool readOnly) { m_IsReadOnly = readOnly; }

    bool Contains(const KeyValuePair& pair) const {
        const TValue* value = TryGetValue(pair.Key);
        return value && *value == pair.Value;
    }

    bool Remove(const TKey& key) {
        if (!ContainsKey(key)) return false;
        const std::size_t index = this->IndexOf(key);
        for (Unindexed& entry : m_Unindexed) {
            if (entry.indexedBefore > index) --entry.indexedBefore;
        }
        return Table::Remove(key);
    }

    /// Only when the value matches too.
    bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.Key); }

    void Clear() {
        Table::Clear();
        m_Unindexed.clear();
    }

    /// Raises `ArgumentError`, and copies nothing, unless all pairs fit from `arrayIndex` on.
    void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const {
        if (!array.data()) throw Engine::ArgumentError("The array cannot be null.");
        if (arrayIndex < 0) throw Engine::OutOfRangeError("The starting array index cannot be negative.");
        if (std::ssize(array) - arrayIndex < Count()) {
            throw Engine::ArgumentError("The destination array has fewer elements than the collection.");
        }
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }

    void LoadEntry(TKey key, TValue value) {
        if (!ContainsKey(key)) return Set(std::move(key), std::move(value));
        m_KeyCollision = true;
        m_Unindexed.push_back({static_cast<std::size_t>(Count()), {std::move(key), std::move(value)}});
    }

    void ForEachStoredEntry(auto visit) const {
        auto next = begin();
        const auto visitUpTo = [&](auto last) {
            for (; next != last; ++next) visit(next->Key, next->Value);
        };
        for (const Unindexed& entry : m_Unindexed) {
            visitUpTo(begin() + static_cast<std::ptrdiff_t>(entry.indexedBefore));
            visit(entry.pair.Key, entry.pair.Value);
        }
        visitUpTo(end());
    }

private:
    struct Unindexed {
        std::size_t indexedBefore;  ///< How many indexed pairs come before it in the stored list.
        KeyValuePair pair;
    };

    std::vector<Unindexed> m_Unindexed;
    bool m_KeyCollision = false;
    bool m_IsReadOnly = false;
};

}  // namespace Kestrune::SerializableDictionaries::V2
