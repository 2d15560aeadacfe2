/*
 * Implements scene nodes on top of `World`, which does the work of waking, attaching, reparenting
 * and destroying. The methods here check arguments, skip changes that change nothing, and pass the
 * rest on. Deferred and immediate destruction take separate ways: the first goes through
 * `DestroyLater`, if need be after a delayed call, the second straight to `DestroyNow`.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Errors.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// The object is built outside the scene and gets its parent only when it is woken.
Ref<SceneObject> CreateAwake(std::string name, bool isRect, Ref<Transform> parent) {
    const Ref<SceneObject> object = World::CreateDormant(std::move(name), isRect, nullptr);
    World::Wake({object}, parent.Get(), [] {});
    return object;
}

void DestroyAfter(Ref<Referable> target, float delay) {
    // A delay of zero or less means the end of this frame.
    if (delay > 0.f) {
        DelayedCalls::Add(target, delay, [target] { World::DestroyLater(target); });
    } else {
        World::DestroyLater(target);
    }
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    return CreateAwake(std::move(name), false, parent);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Ref<Transform> parent) {
    return CreateAwake(std::move(name), true, parent);
}

SceneObject::~SceneObject() {
    // Last added first, so that a destructor still finds the transform.
    while (!m_Components.empty()) {
        // Taken off the list before it is destroyed, so its destructor sees only the components
        // added earlier. The transform is component 0 and goes last.
        const std::unique_ptr<Component> last = std::move(m_Components.back());
        m_Components.pop_back();
    }
}

// Recurses to the root, which contributes "/Root"; each level below appends its own part, as in
// "/Root/Panel".
std::string SceneObject::Path() const {
    const Ref<Transform> parent = m_Transform->Parent();
    return (parent ? parent->Object().Path() : std::string()) + "/" + m_Name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT) throw OutOfRangeError("A layer is a number from 0 to 31");
    // `exchange` returns the old layer, so setting the same one again leaves the version alone and
    // caches built on it stay valid.
    if (std::exchange(m_Layer, layer) != layer) ++World::s_StructureVersion;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) World::RefreshActivity(*this);
}

RectTransform& SceneObject::GetRectTransform() const {
    RectTransform* rect = m_Transform->AsRect();
    if (!rect) throw InvalidCastError(Path() + " is not a UI rectangle");
    return *rect;
}

Ref<Component> SceneObject::AddComponent(const ComponentType& type) {
    const Ref<Component> component = World::Attach(*this, type);
    World::Refresh(*component);
    return component;
}

// Only the descendant search heeds `inactive`; the other two scopes visit components whatever the
// activity. For ancestors the object's own components come first, then the parent's and so on up,
// which makes the first match the nearest.
bool SceneObject::Search(Scope scope, Inactive inactive, FunctionRef<bool(Component&)> visit) const {
    if (scope == Scope::Descendants) return World::Search(*this, inactive, visit);
    for (const auto& component : m_Components) {
        if (visit(*component)) return true;
    }
    const Ref<Transform> parent = scope == Scope::Ancestors ? m_Transform->Parent() : nullptr;
    return parent && parent->Object().Search(scope, inactive, visit);
}

void Destroy(Ref<SceneObject> object, float delay) {
    DestroyAfter(object, delay);
}

void Destroy(Ref<Component> component, float delay) {
    DestroyAfter(component, delay);
}

// A false handle is ignored, as in `Destroy`.
void DestroyImmediate(Ref<SceneObject> object) {
    if (object) World::DestroyNow(*object);
}

void DestroyImmediate(Ref<Component> component) {
    if (component) World::DestroyNow(*component);
}

}  // namespace Engine
