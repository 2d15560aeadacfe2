/*
 * Keeps one process-wide table from enum type to its members, which the lookups scan in order.
 * Where two members share a value, EnumName gives the first.
 */
#include "engine/core/Enums.h"

#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

std::vector<EnumMember>& MembersOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::vector<EnumMember>> enums;
    // Looking up an unknown type inserts an empty list. References to the lists survive later
    // insertions, so EnumMembers can return one.
    return enums[type];
}

}  // namespace

const std::vector<EnumMember>& EnumMembers(const std::type_info& type) {
    return MembersOf(type);
}

void SetEnumMembers(const std::type_info& type, std::vector<EnumMember> members) {
    MembersOf(type) = std::move(members);
}

std::string EnumName(const std::type_info& type, std::int64_t value) {
    for (const EnumMember& member : MembersOf(type)) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<std::int64_t> EnumValue(const std::type_info& type, std::string_view name) {
    for (const EnumMember& member : MembersOf(type)) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace Engine
