#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "engine/core/StoredTable.h"

namespace Kestrune::SerializableDictionaries {

template <class K, class V>
struct KeyValuePair {
    K Key;
    V Value;

    friend bool operator==(const KeyValuePair&, const KeyValuePair&) = default;
};

/// What the storable dictionaries share: a hash table that keeps its pairs in the order they were entered. Keys are
/// texts, integers or registered enums. As a stored field it is a JSON object, {"Left": 1, "Right": 2}.
///
///     for (const auto& [key, value] : table) ...
///
/// Adding or removing a key ends the life of iterators and of references to values.
template <class K, class V>
class OrderedTable {
public:
    using Pair = KeyValuePair<K, V>;
    using StoredKey = K;
    using StoredElement = V;

    OrderedTable() = default;
    OrderedTable(std::initializer_list<Pair> pairs) {
        for (const Pair& pair : pairs) Add(pair);
    }

    int Count() const { return static_cast<int>(m_Pairs.size()); }
    bool ContainsKey(const K& key) const { return m_IndexByKey.contains(key); }

    /// Null for a missing key.
    const V* TryGetValue(const K& key) const {
        const auto found = m_IndexByKey.find(key);
        return found == m_IndexByKey.end() ? nullptr : &m_Pairs[found->second].Value;
    }

    /// Raises `KeyNotFoundError`.
    const V& operator[](const K& key) const {
        if (const V* value = TryGetValue(key)) return *value;
        throw Engine::KeyNotFoundError("The key '" + Engine::Detail::KeyToText(key) + "' is not in the dictionary");
    }

    /// Adds the pair, or replaces the key's value in its place.
    void Set(K key, V value) {
        const auto [entry, added] = m_IndexByKey.try_emplace(key, m_Pairs.size());
        if (added) {
            m_Pairs.push_back({std::move(key), std::move(value)});
        } else {
            m_Pairs[entry->second].Value = std::move(value);
        }
    }

    /// Raises `ArgumentError` for a key that is already there.
    void Add(K key, V value) {
        if (ContainsKey(key)) {
            throw Engine::ArgumentError("The key '" + Engine::Detail::KeyToText(key) +
                                        "' is already in the dictionary");
        }
        Set(std::move(key), std::move(value));
    }

    void Add(Pair pair) { Add(std::move(pair.Key), std::move(pair.Value)); }

    /// Returns whether the key was there.
    bool Remove(const K& key) {
        const auto found = m_IndexByKey.find(key);
        if (found == m_IndexByKey.end()) return false;
        const std::size_t removedIndex = found->second;
        m_IndexByKey.erase(found);
        m_Pairs.erase(m_Pairs.begin() + static_cast<std::ptrdiff_t>(removedIndex));
        UpdateIndexes(removedIndex);
        return true;
    }

    void Clear() {
        m_Pairs.clear();
        m_IndexByKey.clear();
    }

    /// Copies, so the table may change while you walk them.
    std::vector<K> Keys() const { return Column(&Pair::Key); }
    std::vector<V> Values() const { return Column(&Pair::Value); }

    auto begin() const { return m_Pairs.begin(); }
    auto end() const { return m_Pairs.end(); }

protected:
    std::size_t IndexOf(const K& key) const { return m_IndexByKey.at(key); }

private:
    void UpdateIndexes(std::size_t removedIndex) {
        for (std::size_t i = removedIndex; i < m_Pairs.size(); ++i) m_IndexByKey[m_Pairs[i].Key] = i;
    }

    template <class T>
    std::vector<T> Column(T Pair::*member) const {
        std::vector<T> column;
        for (const Pair& pair : m_Pairs) column.push_back(pair.*member);
        return column;
    }

    std::vector<Pair> m_Pairs;
    std::unordered_map<K, std::size_t> m_IndexByKey;
};

}  // namespace Kestrune::SerializableDictionaries
