/*
 * Turns property names into small numbers through one table for the whole program, and keeps the
 * values set for them in a short list. An id holds just its index into that table, so comparing
 * ids never touches a string. The getters of a block go through Find, the setters through Slot,
 * and both search the list from its start.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>
#include <deque>

#include "engine/render/Texture.h"

namespace Engine {

namespace {

// Index 0 is the empty name, which a default-made id has. A deque does not move its elements when
// it grows at the end, so the references that Name() gives out stay valid.
struct NameTable {
    std::deque<std::string> names{""};
    std::map<std::string, int, std::less<>> indices{{"", 0}};
};

/// Made at first use, because ids may be static constants.
NameTable& Names() {
    static NameTable table;
    return table;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Names();
    auto entry = table.indices.find(name);
    if (entry == table.indices.end()) {
        // The index is the number of names before this one is appended, so the map and the deque
        // must grow together.
        entry = table.indices.emplace(name, static_cast<int>(table.names.size())).first;
        table.names.emplace_back(name);
    }
    m_Index = entry->second;
}

PropertyId PropertyId::MainTexture() {
    static const PropertyId ID = "_MainTex";
    return ID;
}

PropertyId PropertyId::MainColor() {
    static const PropertyId ID = "_Color";
    return ID;
}

const std::string& PropertyId::Name() const {
    return Names().names[m_Index];
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->numbers : Vec4();
}

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->texture : nullptr;
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto value = std::ranges::find(m_Values, id, &Value::id);
    return value == m_Values.end() ? nullptr : &*value;
}

// The reference holds until the next new property, which may move the vector's elements.
PropertyBlock::Value& PropertyBlock::Slot(PropertyId id) {
    const auto value = std::ranges::find(m_Values, id, &Value::id);
    return value != m_Values.end() ? *value : m_Values.emplace_back(Value{id});
}

}  // namespace Engine
