#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

class Component;
class RectTransform;
class Transform;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// A named node of the scene: a transform and a list of components. The scene owns it; hold it by `Ref`.
///
///     auto object = SceneObject::Create("Marker", GetTransform());
///     object->AddComponent<Blinker>();  // OnCreate and OnEnable run here, since the object is active
///     Destroy(object);                  // at the end of the frame
///
/// Component searches match the class, a base class or an interface. They go through the components in the order they
/// were added, and through descendants depth first in child order, the object itself included.
class SceneObject final : public Referable {
public:
    /// An active object at its parent's origin, on layer 0.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});
    /// The same with a `RectTransform`.
    static Ref<SceneObject> CreateRect(std::string name, Ref<Transform> parent = {});

    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "/Root/Panel/Button".
    std::string Path() const;
    std::string LogName() const override { return Path(); }

    int Layer() const { return m_Layer; }
    /// Raises `OutOfRangeError` outside 0..31.
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    /// The object and all its ancestors are active. Never true inside a template.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *m_Transform; }
    /// Raises `InvalidCastError` when the object has a plain transform.
    RectTransform& GetRectTransform() const;

    Ref<Component> AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(ComponentTypeOf<T>()).template As<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Inactive::Include);
    }

    /// The object's own components count even when it is inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Descendants, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Descendants, inactive);
    }

    /// On the object or its nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Scope::Ancestors, Inactive::Include);
    }

    /// The transform is component 0.
    std::size_t ComponentCount() const { return m_Components.size(); }
    Component& ComponentAt(std::size_t index) const { return *m_Components.at(index); }

private:
    friend class World;

    enum class Scope { Self, Descendants, Ancestors };

    SceneObject() = default;

    /// Stops, and returns true, as soon as `visit` does.
    bool Search(Scope scope, Inactive inactive, FunctionRef<bool(Component&)> visit) const;

    template <class T>
    Ref<T> First(Scope scope, Inactive inactive) const {
        T* found = nullptr;
        Search(scope, inactive, [&](auto& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Search(scope, inactive, [&](auto& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
            return false;
        });
        return found;
    }

    std::string m_Name;
    std::vector<std::unique_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Dormant = false;  ///< A root outside the scene: a template, or an object still being built.
    bool m_SurvivesLoads = false;
    bool m_Dying = false;
};

/// Destroys the object with its descendants, or the one component, at the end of the frame or that many scaled seconds
/// later. Until then it works as before. A false handle is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0.f);
void Destroy(Ref<Component> component, float delay = 0.f);

/// Destroys now: the callbacks run and the handles turn false before this returns. It is safe inside the object's own
/// callbacks, because the memory stays until the end of the frame.
void DestroyImmediate(Ref<SceneObject> object);
void DestroyImmediate(Ref<Component> component);

/// A deep copy of a template or of any object, with the same name, activity and local placement. References that point
/// inside the original point at the same place inside the copy. Every field is set before any `OnCreate` runs, and
/// those of an active copy run before this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent = {});
/// The same, placed in the world before any `OnCreate` runs.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<Transform> parent = {});

namespace Detail {
Ref<Component> InstantiateOwnerOf(Ref<Component> original, Ref<Transform> parent);
}

/// Copies the component's whole object, and returns the copy of the component.
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
    return Detail::InstantiateOwnerOf(original, parent).template As<T>();
}

}  // namespace Engine
