/*
 * Fills the tables that tie names in scenes and assets to C++ types, and the list of systems run
 * phase by phase. The header's templates reduce each type to plain data before it arrives here,
 * where an empty name is filled in and a taken one refused.
 */
#include "engine/app/Registry.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {

template <class Table, class Entry>
void AddNamed(Table& table, std::string name, const std::type_info& type, Entry entry) {
    if (name.empty()) name = ShortTypeName(type);
    if (!table.emplace(name, entry).second) {
        throw ArgumentError(fmt::format("{} cannot be registered: the name \"{}\" is taken", FullTypeName(type), name));
    }
}

}  // namespace

Registry& Registry::Current() {
    static Registry registry;
    return registry;
}

void Registry::AddComponent(const ComponentType& type, std::string name) {
    AddNamed(m_Components, std::move(name), type.type, &type);
}

void Registry::AddAsset(DataAssetType type, std::string name) {
    AddNamed(m_DataAssets, std::move(name), *type.type, type);
}

void Registry::AddCountingEnum(const std::type_info& type, std::initializer_list<const char*> names) {
    std::vector<EnumMember> members;
    // The size is read before the push, so the first name gets 0 and the second 1.
    for (const char* name : names) members.push_back({name, std::ssize(members)});
    SetEnumMembers(type, std::move(members));
}

void Registry::AddSystem(Phase phase, void (*run)()) {
    // Shutdown systems go to the front, so adding A and then B leaves B ahead of A for the forward
    // walk in RunSystems.
    m_Systems.emplace(phase == Phase::Shutdown ? m_Systems.begin() : m_Systems.end(), phase, run);
}

void Registry::RunSystems(Phase phase) const {
    for (const auto& [systemPhase, run] : m_Systems) {
        if (systemPhase == phase) Guarded({}, run);
    }
}

const ComponentType* Registry::FindComponentType(std::string_view name) const {
    const auto found = m_Components.find(name);
    return found == m_Components.end() ? nullptr : found->second;
}

}  // namespace Engine
