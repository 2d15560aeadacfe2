/*
 * Answers questions about the loaded scene by walking the roots that `World` keeps. `FindObject`
 * and the component templates of the header share `Search`, which goes root by root and ends at
 * the first visitor that returns true.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace Engine::Scene {

void KeepAcrossLoads(SceneObject& object) {
    World::KeepAcrossLoads(object.GetTransform().Root().Object());
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root : World::Roots()) roots.push_back(root->Object());
    return roots;
}

Ref<SceneObject> FindObject(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    Ref<Transform> found;
    // For "Canvas/Panel", an object named "Canvas" is asked for its descendant "Panel". If it has
    // none, `found` stays false and the search goes on with the next candidate.
    const auto startsAt = [&](Transform& start) {
        if (start.Object().Name() == path.substr(0, slash)) {
            found = slash == path.npos ? start : start.Find(path.substr(slash + 1));
        }
        return static_cast<bool>(found);
    };
    for (Transform* root : World::Roots()) {
        if (startsAt(*root)) return found->Object();
    }
    // A transform is a component of its object, so this test picks each object once.
    Search(Inactive::Include, [&](Component& component) {
        return &component == &component.GetTransform() && startsAt(component.GetTransform());
    });
    return found ? &found->Object() : nullptr;
}

std::uint64_t StructureVersion() {
    return World::s_StructureVersion;
}

void Search(Inactive inactive, FunctionRef<bool(Component&)> visit) {
    // The activity check is needed for an inactive root, whose own components would otherwise
    // count.
    const auto visitIfCounted = [&](Component& component) {
        return (inactive == Inactive::Include || component.Object().ActiveInHierarchy()) && visit(component);
    };
    for (const Transform* root : World::Roots()) {
        if (World::Search(root->Object(), inactive, visitIfCounted)) return;
    }
}

}  // namespace Engine::Scene
