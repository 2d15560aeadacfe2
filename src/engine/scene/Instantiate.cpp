/*
 * Copies a scene object with its descendants and then wakes the copy. `TreeCopy` builds the tree
 * dormant, noting each original beside its copy, and then copies the fields, looking up every
 * reference in those notes. `World::Wake` comes last and receives the parent and any placement, so
 * it never sees a copy whose fields are still unset.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Records.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// Copies a tree in two passes: first all objects and components, then their fields, whose references can then be
/// pointed into the copy.
class TreeCopy {
public:
    explicit TreeCopy(SceneObject& original) : m_Root(CopyStructure(original, nullptr)) {
        // `CopyOf` uses a binary search, so the pairs must be in order of the original's address
        // before the first field is copied.
        std::ranges::sort(m_Copies);
        try {
            for (const auto& [from, to] : m_Components) {
                // `dynamic_cast<void*>` gives the address of the complete object whatever its
                // class, which a plain conversion from `Component*` need not do.
                CopyRecord(from->Type().record(), dynamic_cast<void*>(to), dynamic_cast<void*>(from),
                           [this](Ref<Referable> target) { return CopyOf(target); });
            }
        } catch (...) {
            // When a constructor throws, the caller gets no `TreeCopy` to clean up with, so the
            // unfinished tree is destroyed here.
            DestroyImmediate(m_Root);
            throw;
        }
    }

    Ref<SceneObject> Root() const { return m_Root; }

    /// Anything outside the original stands for itself.
    Ref<Referable> CopyOf(Ref<Referable> original) const {
        const auto found = std::ranges::lower_bound(m_Copies, original.Get(), {}, &Pair::first);
        return found != m_Copies.end() && found->first == original.Get() ? found->second : original;
    }

private:
    using Pair = std::pair<Referable*, Referable*>;

    SceneObject& CopyStructure(SceneObject& original, Transform* parent) {
        Transform& transform = original.GetTransform();
        SceneObject& copy = World::CreateDormant(original.Name(), transform.AsRect(), parent);
        copy.SetLayer(original.Layer());
        copy.SetActive(original.ActiveSelf());
        m_Copies.emplace_back(&original, &copy);
        for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
            Component& from = original.ComponentAt(i);
            // Component 0 is the transform, which `CreateDormant` has already made; only the
            // others are attached.
            Component& to = i == 0 ? copy.GetTransform() : World::Attach(copy, from.Type());
            to.SetEnabled(from.Enabled());
            m_Copies.emplace_back(&from, &to);
            m_Components.emplace_back(&from, &to);
        }
        for (int i = 0; i < transform.ChildCount(); ++i)
            CopyStructure(transform.Child(i).Object(), &copy.GetTransform());
        return copy;
    }

    std::vector<Pair> m_Copies;
    std::vector<std::pair<Component*, Component*>> m_Components;
    // Must stay the last member: its initializer runs `CopyStructure`, which fills the two vectors
    // above, and members are initialized in the order of declaration.
    Ref<SceneObject> m_Root;
};

}  // namespace

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent) {
    const Ref<SceneObject> copy = TreeCopy(*original).Root();
    World::Wake({copy}, parent.Get(), [] {});
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<Transform> parent) {
    const Ref<SceneObject> copy = TreeCopy(*original).Root();
    World::Wake({copy}, parent.Get(), [&] {
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    });
    return copy;
}

Ref<Component> Detail::InstantiateOwnerOf(Ref<Component> original, Ref<Transform> parent) {
    const TreeCopy tree(original->Object());
    // The original component belongs to the tree just copied, so the lookup yields its counterpart
    // and not the original itself.
    const Ref<Component> copy = tree.CopyOf(original).As<Component>();
    World::Wake({tree.Root()}, parent.Get(), [] {});
    return copy;
}

}  // namespace Engine
