/*
 * Holds the scene objects and moves their components through create, enable, start, disable and
 * destroy. Changes to the tree or to a flag first recompute activity through UpdateFlags, which
 * collects the affected components, and RefreshAll then runs the callbacks that are due. Newly
 * enabled components queue for RunStarts, which puts them on the update lists. Destruction runs
 * the callbacks at once but parks the memory in the graveyard until FlushDestruction. Since
 * callbacks may change anything, loops around them use handles or indices and test again before
 * each call.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UpdateList.h"

namespace Engine {

namespace {

// Keyed by the object's own address, so that Bury can find the owning pointer from a plain
// reference.
std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> s_Objects;
std::vector<Transform*> s_Roots;
std::vector<Transform*> s_DormantRoots;
std::vector<Ref<Component>> s_PendingStarts;
std::vector<Ref<Referable>> s_PendingDestruction;
/// What is destroyed keeps its memory until the end of the frame, since its own code may still be on the stack.
std::vector<std::unique_ptr<Referable>> s_Graveyard;

}  // namespace

SceneObject& World::CreateDormant(std::string name, bool isRect, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    s_Objects.emplace(&object, std::move(owned));
    object.m_Name = std::move(name);
    object.m_Dormant = !parent;
    object.m_Transform = static_cast<Transform*>(
        &Attach(object, isRect ? ComponentTypeOf<RectTransform>() : ComponentTypeOf<Transform>()));
    Link(*object.m_Transform, parent);
    return object;
}

Component& World::Attach(SceneObject& object, const ComponentType& type) {
    Component& component = *object.m_Components.emplace_back(type.create());
    component.m_Object = &object;
    component.m_Type = &type;
    // A transform has no callbacks, so it stays out of the start queue and the update lists.
    if (object.m_Components.size() == 1) std::ranges::fill(component.m_UpdateSlots, Component::NEVER_LISTED);
    // The transform counts as started, which keeps Refresh from queueing it; its slots then make
    // UpdateList::Add turn it away.
    component.m_Started = object.m_Components.size() == 1;
    ++s_StructureVersion;
    return component;
}

void World::Wake(const std::vector<Ref<SceneObject>>& roots, Transform* parent, FunctionRef<void()> beforeCreate) {
    Components changed;
    for (const Ref<SceneObject>& root : roots) {
        // Siblings chooses the root list by m_Dormant, so unlinking must precede the change of
        // that flag. Otherwise the search would go to s_Roots and a stale pointer would stay in
        // s_DormantRoots.
        Unlink(*root->m_Transform);
        root->m_Dormant = false;
        Link(*root->m_Transform, parent);
        UpdateFlags(*root, changed);
    }
    beforeCreate();
    // One refresh for all roots, so that creation order holds across them and not just within each
    // tree.
    RefreshAll(changed);
}

std::vector<Transform*>& World::Siblings(const Transform& transform) {
    if (transform.m_Parent) return transform.m_Parent->m_Children;
    return transform.Object().m_Dormant ? s_DormantRoots : s_Roots;
}

const std::vector<Transform*>& World::Roots() {
    return s_Roots;
}

void World::Link(Transform& transform, Transform* parent) {
    transform.m_Parent = parent;
    Siblings(transform).push_back(&transform);
    transform.Invalidate();
    transform.FollowParent();
    ++s_StructureVersion;
}

void World::Unlink(Transform& transform) {
    std::erase(Siblings(transform), &transform);
    transform.m_Parent = nullptr;
    ++s_StructureVersion;
}

void World::Reparent(Transform& transform, Transform* parent, FunctionRef<void()> beforeCallbacks) {
    SceneObject& object = transform.Object();
    if (object.m_Dying || (parent && parent->Object().m_Dying)) {
        throw InvalidOperationError("An object cannot change its parent while either is being destroyed");
    }
    Unlink(transform);
    Link(transform, parent);
    beforeCallbacks();
    // Collected before RefreshActivity, whose callbacks may alter the subtree. A component first
    // created by this move has m_Created set by the time of the loop, so it gets OnParentChanged
    // after its OnCreate.
    const Components moved = object.GetComponentsInChildren<Component>(Inactive::Include);
    RefreshActivity(object);
    for (const Ref<Component>& component : moved) {
        if (component && component->m_Created) Guarded(component, [&] { component->OnParentChanged(); });
    }
}

// Only computes flags and runs no callback, so the whole subtree is consistent before any
// component code sees it.
void World::UpdateFlags(SceneObject& object, Components& changed) {
    const Transform* parent = object.m_Transform->m_Parent;
    const bool active =
        object.m_ActiveSelf && !object.m_Dying && (parent ? parent->Object().m_ActiveInHierarchy : !object.m_Dormant);
    // Children depend on this object only through its m_ActiveInHierarchy, so when that stays the
    // same the subtree needs no visit.
    if (active == object.m_ActiveInHierarchy) return;
    object.m_ActiveInHierarchy = active;
    ++s_StructureVersion;
    for (const auto& component : object.m_Components) changed.push_back(component.get());
    for (const Transform* child : object.m_Transform->m_Children) UpdateFlags(child->Object(), changed);
}

void World::RefreshActivity(SceneObject& object) {
    Components changed;
    UpdateFlags(object, changed);
    RefreshAll(changed);
}

void World::RefreshAll(Components& components) {
    const auto order = [](const Ref<Component>& component) { return component->m_Type->creationOrder; };
    // The stable sort keeps tree order among equals: orders 0, 5, 0 become 0, 0, 5 with the two
    // zeros in their former sequence.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (const Ref<Component>& component : components) {
        if (component) Refresh(*component);
    }
}

void World::Refresh(Component& component) {
    // Every callback may change the state again, so each step asks anew.
    const auto active = [&] { return component.m_Object->m_ActiveInHierarchy && !component.m_Dying; };
    // The flag is set before the call, so a nested Refresh from within OnCreate does not create
    // the component twice.
    if (active() && !std::exchange(component.m_Created, true)) Guarded(component, [&] { component.OnCreate(); });
    if (!active()) RoutineScheduler::StopAll(component);

    const bool running = active() && component.m_Enabled;
    // If OnCreate switched the component on or off, a nested Refresh has already updated
    // m_Running, and this one stops here.
    if (running == component.m_Running) return;
    component.m_Running = running;
    ++s_StructureVersion;
    if (!running) {
        UpdateList::RemoveFromAll(component);
        Guarded(component, [&] { component.OnDisable(); });
        return;
    }
    if (component.m_Started) {
        UpdateList::AddToAll(component);
    } else {
        // Disabling and enabling again before the start queues the component twice; RunStarts
        // skips the second entry because m_Started is set by then.
        s_PendingStarts.push_back(component);
    }
    Guarded(component, [&] { component.OnEnable(); });
}

void World::RunStarts() {
    // OnEnable or OnStart code may queue more while this runs; the size is read anew each round,
    // so those start in the same pass.
    for (std::size_t i = 0; i < s_PendingStarts.size(); ++i) {
        Component* component = s_PendingStarts[i].Get();
        // The order of the tests matters: m_Started is set only on a running component. One that
        // is disabled now drops out of the queue unstarted, and Refresh queues it again when it is
        // next enabled.
        if (!component || !component->m_Running || std::exchange(component->m_Started, true)) continue;
        UpdateList::AddToAll(*component);
        Guarded(component, [&] { component->OnStart(); });
    }
    s_PendingStarts.clear();
}

void World::DestroyLater(Ref<Referable> target) {
    s_PendingDestruction.push_back(target);
}

// Setting m_Dying first makes Refresh see the component as inactive, so OnDisable, if due, comes
// before OnDestroy. A component that was never created gets no OnDestroy.
void World::Finish(Component& component) {
    if (std::exchange(component.m_Dying, true)) return;
    Refresh(component);
    if (component.m_Created) Guarded(component, [&] { component.OnDestroy(); });
}

void World::DestroyNow(Component& component) {
    SceneObject& object = *component.m_Object;
    if (&component == object.m_Transform) throw InvalidOperationError("A transform goes only with its object");
    if (component.m_Dying) return;
    Finish(component);
    component.Retire();
    // Searched for only after Finish, as callbacks may add or remove components and so shift the
    // positions.
    const auto slot = std::ranges::find(object.m_Components, &component, &std::unique_ptr<Component>::get);
    s_Graveyard.push_back(std::move(*slot));
    object.m_Components.erase(slot);
    ++s_StructureVersion;
}

void World::DestroyNow(SceneObject& object) {
    if (object.m_Dying) return;
    const Ref<SceneObject> alive = object;
    const Components components = object.GetComponentsInChildren<Component>(Inactive::Include);
    // Marks the whole subtree before any callback runs, so Reparent refuses to move a part of it
    // out or anything into it.
    for (const Ref<Component>& component : components) component->m_Object->m_Dying = true;
    // Disables the subtree in creation order first; the loop below then has only OnDestroy left
    // for components already switched off.
    RefreshActivity(object);
    for (const Ref<Component>& component : components) {
        if (component) Finish(*component);
    }
    // One of the callbacks may have destroyed an ancestor, and this object with it.
    if (!alive) return;
    Unlink(*object.m_Transform);
    Bury(object);
}

void World::Bury(SceneObject& object) {
    // Children stay linked to their parent, so m_Children does not change under this loop. Only
    // the top object is unlinked, by DestroyNow.
    for (Transform* child : object.m_Transform->m_Children) Bury(child->Object());
    for (const auto& component : object.m_Components) component->Retire();
    object.Retire();
    // Extracting drops the map entry while the object itself lives on in the graveyard.
    s_Graveyard.push_back(std::move(s_Objects.extract(&object).mapped()));
}

void World::DestroyRoots(bool survivorsToo) {
    // Callbacks of one root may destroy another, so each handle is tested before use.
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        if (root && (survivorsToo || !root->m_SurvivesLoads)) DestroyNow(*root);
    }
}

void World::FlushDestruction() {
    for (std::size_t i = 0; i < s_PendingDestruction.size(); ++i) {
        // The handle is copied because a callback that calls DestroyLater may reallocate the
        // vector. What it adds is handled in this same loop.
        const Ref<Referable> target = s_PendingDestruction[i];
        Guarded(target, [&] {
            DestroyImmediate(target.As<SceneObject>());
            DestroyImmediate(target.As<Component>());
        });
    }
    s_PendingDestruction.clear();
    RoutineScheduler::Sweep();
    // A destructor may destroy more.
    while (!s_Graveyard.empty()) std::exchange(s_Graveyard, {}).clear();
}

// Visits an object before its children and stops at the first visit that returns true. An inactive
// child is skipped with all below it, but the starting object's own flag is not looked at.
bool World::Search(const SceneObject& object, Inactive inactive, FunctionRef<bool(Component&)> visit) {
    for (const auto& component : object.m_Components) {
        if (visit(*component)) return true;
    }
    return std::ranges::any_of(object.m_Transform->m_Children, [&](const Transform* child) {
        return (inactive == Inactive::Include || child->Object().m_ActiveSelf) &&
               Search(child->Object(), inactive, visit);
    });
}

void World::Notify(FunctionRef<void(Component&)> call) {
    for (const Ref<Component>& component : Scene::FindComponents<Component>()) {
        if (component && component->m_Created) Guarded(component, [&] { call(*component); });
    }
}

void World::NotifyFocus(bool focused) {
    Notify([&](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyPause(bool paused) {
    Notify([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace Engine
