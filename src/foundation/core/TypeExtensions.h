#pragma once

#include <typeindex>
#include <vector>

#include "engine/app/Registry.h"

namespace TypeExtensions {

/// The registered classes that are a `T`, derive from it or implement it: the components and then the data assets,
/// each in order of name.
template <class T>
std::vector<std::type_index> GetAllInheritedTypes() {
    const Engine::Registry& registry = Engine::Registry::Current();
    std::vector<std::type_index> types;
    for (const auto& [name, component] : registry.ComponentTypes()) {
        if (dynamic_cast<T*>(component->create().get())) types.emplace_back(component->type);
    }
    for (const auto& [name, asset] : registry.DataAssetTypes()) {
        if (dynamic_cast<T*>(asset.create().get())) types.emplace_back(*asset.type);
    }
    return types;
}

}  // namespace TypeExtensions
