#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneLoad.h"
#include "engine/scene/SceneObject.h"

/// The one loaded scene, together with the objects that survive loads.
namespace Engine::Scene {

/// The asset name of the scene loaded last.
const std::string& Name();

/// Replaces the scene now. For start-up and tests; components use `LoadAsync`. Raises `AssetError`, in which case the
/// present scene stays.
void Load(std::string_view name);

/// Builds the scene over the next frames and lets it replace the present one at the end of a frame. A load that fails
/// is logged, reports done and ends the program with a failure. Starting another load drops this one.
SceneLoad LoadAsync(std::string_view name);
/// By its place in the "scenes" list of assets/project.json. Raises `OutOfRangeError`.
SceneLoad LoadAsync(int buildIndex);

/// The root of this object is kept when another scene loads.
void KeepAcrossLoads(SceneObject& object);

/// In order of creation.
std::vector<Ref<SceneObject>> Roots();

/// The object at a path from the roots, "Canvas/Panel", or else the first one anywhere whose path ends so.
/// Inactive objects count.
Ref<SceneObject> FindObject(std::string_view path);

/// Changes whenever an object or component is added, removed, moved in the hierarchy, switched on or off, or put on
/// another layer. Whoever caches a walk of the scene compares it to know that the cache still holds.
std::uint64_t StructureVersion();

/// Walks all components until `visit` returns true. It must not change the hierarchy.
void Search(Inactive inactive, FunctionRef<bool(Component&)> visit);

/// The first component of that class, base class or interface on an active object. It walks the scene: keep the result.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    Search(inactive, [&](auto& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Search(inactive, [&](auto& component) {
        if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        return false;
    });
    return found;
}

}  // namespace Engine::Scene
