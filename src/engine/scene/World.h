#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {

/// Owns every scene object and drives the components' life cycle. For the runtime's own use: everything else goes
/// through `SceneObject`, `Component` and `Scene`.
///
/// A tree is built dormant (outside the scene, so that nothing in it is active) and then woken in one step, which is
/// how all its fields come to be set before any `OnCreate`. Templates are trees that are never woken.
class World {
public:
    /// The last child of `parent`, which is dormant, or else a dormant root.
    static SceneObject& CreateDormant(std::string name, bool isRect, Transform* parent);
    /// Adds a component without any callback.
    static Component& Attach(SceneObject& object, const ComponentType& type);
    /// Puts dormant roots into the scene, under `parent` if there is one; `beforeCreate` may still place them.
    static void Wake(const std::vector<Ref<SceneObject>>& roots, Transform* parent, FunctionRef<void()> beforeCreate);

    static void Reparent(Transform& transform, Transform* parent, FunctionRef<void()> beforeCallbacks);
    /// The transforms that share a parent with this one, itself included; for a root, the scene's roots.
    static std::vector<Transform*>& Siblings(const Transform& transform);
    static const std::vector<Transform*>& Roots();

    /// Brings the subtree's activity in line with its flags, with the callbacks that follow from that.
    static void RefreshActivity(SceneObject& object);
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
    static void Refresh(Component& component);

    static void DestroyLater(Ref<Referable> target);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    static void KeepAcrossLoads(SceneObject& root) { root.m_SurvivesLoads = true; }
    static void DestroyRoots(bool survivorsToo);

    static void RunStarts();
    /// Destroys what waits for the end of the frame, and frees everything destroyed. Not inside any callback.
    static void FlushDestruction();
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static bool IsCreated(const Component& component) { return component.m_Created; }
    static bool Search(const SceneObject& object, Inactive inactive, FunctionRef<bool(Component&)> visit);

    static inline std::uint64_t s_StructureVersion = 0;

private:
    using Components = std::vector<Ref<Component>>;

    static void Link(Transform& transform, Transform* parent);
    static void Unlink(Transform& transform);
    static void UpdateFlags(SceneObject& object, Components& changed);
    static void RefreshAll(Components& components);
    static void Finish(Component& component);
    static void Bury(SceneObject& object);
    static void Notify(FunctionRef<void(Component&)> call);
};

}  // namespace Engine
