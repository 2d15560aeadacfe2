#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// The names of enum members, as `Registry::AddEnum` gave them. Assets and records store an enum by name.
namespace Engine {

struct EnumMember {
    std::string name;
    std::int64_t value;
};

/// Empty for an enum that was not registered.
const std::vector<EnumMember>& EnumMembers(const std::type_info& type);
void SetEnumMembers(const std::type_info& type, std::vector<EnumMember> members);

/// The member's name, or the number in decimal when no member has that value.
std::string EnumName(const std::type_info& type, std::int64_t value);
std::optional<std::int64_t> EnumValue(const std::type_info& type, std::string_view name);

template <class E>
std::string EnumName(E value) {
    return EnumName(typeid(E), static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumValue(typeid(E), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Engine
