/*
 * Adapts `OrderedTable` to storage and to lookups by whole pairs, where the key alone decides.
 * Loading feeds the stored entries one by one to `LoadEntry`, and `ForEachStoredEntry` gives them
 * back in the table's own order. The pair forms pass on to the key forms of the table and add no
 * state.
 */
#pragma once

#include <span>
#include <string>

#include "engine/core/Gradient.h"
#include "foundation/data/OrderedTable.h"

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace Kestrune::SerializableDictionaries::V1 {

/// A storable dictionary that knows a pair by its key alone. Of a key stored twice, the last value is kept.
template <class K, class V>
class SerializableDictionary : public OrderedTable<K, V> {
    using Table = OrderedTable<K, V>;

public:
    using Table::Remove;
    using Table::Table;
    using typename Table::Pair;

    // `T` lets a derived dictionary be made by the same call, provided it can be built without
    // arguments.
    template <class T = SerializableDictionary>
    static T New() {
        return T();
    }

    // The same object under its base type, not a copy, so changes through it show here.
    Table& AsDictionary() { return *this; }
    const Table& AsDictionary() const { return *this; }

    bool IsReadOnly() const { return false; }
    bool Contains(const Pair& pair) const { return this->ContainsKey(pair.Key); }
    // Ignores the pair's value: removing ("a", 5) also removes an "a" that holds 7.
    bool Remove(const Pair& pair) { return Remove(pair.Key); }

    /// This version does not offer it: always raises `NotImplementedError`.
    void CopyTo(std::span<Pair> /*array*/, int /*arrayIndex*/) const {
        throw Engine::NotImplementedError("This dictionary cannot be copied to an array");
    }

    // `Set` overwrites, so a repeated key raises no error.
    void LoadEntry(K key, V value) { this->Set(std::move(key), std::move(value)); }

    void ForEachStoredEntry(auto visit) const {
        for (const Pair& pair : *this) visit(pair.Key, pair.Value);
    }
};

using StringBoolDictionary = SerializableDictionary<std::string, bool>;
using StringIntDictionary = SerializableDictionary<std::string, int>;
using StringFloatDictionary = SerializableDictionary<std::string, float>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;
using StringSpriteDictionary = SerializableDictionary<std::string, Engine::Ref<Engine::Sprite>>;
using StringGradientDictionary = SerializableDictionary<std::string, Engine::Gradient>;
using StringAudioDictionary = SerializableDictionary<std::string, Engine::Ref<Engine::AudioClip>>;

}  // namespace Kestrune::SerializableDictionaries::V1
