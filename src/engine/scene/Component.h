#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A behaviour attached to a scene object, which owns it. Main thread only.
///
/// Life cycle: `OnCreate` runs once, when the object first becomes active (inside `Instantiate` or `AddComponent` if it
/// is active then), also for a disabled component, and is followed by `OnEnable`. `OnStart` runs once, before the first
/// update. All objects of a scene or template exist, with their fields set, before any `OnCreate`; the calls then come
/// by `CREATION_ORDER`, and within one order parents before children. `OnDisable` and `OnDestroy` come only after
/// their counterparts. An error that escapes any of these is logged and ends that call only.
///
/// The constructor runs before the component has an object or its stored fields, for templates too: keep it trivial.
class Component : public Referable {
public:
    /// A class hides this with a lower number to be created before the others of its scene or template.
    static constexpr int CREATION_ORDER = 0;

    SceneObject& Object() const { return *m_Object; }
    Transform& GetTransform() const { return m_Object->GetTransform(); }
    RectTransform& GetRectTransform() const { return m_Object->GetRectTransform(); }
    const ComponentType& Type() const { return *m_Type; }
    std::string LogName() const override;

    /// Stored as "enabled". A disabled component gets no updates, but its routines and subscriptions go on.
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return m_Running; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_Object->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return m_Object->GetComponentInChildren<T>(inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return m_Object->GetComponentsInChildren<T>(inactive);
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_Object->GetComponentInParent<T>();
    }

    /// Runs the routine to its first wait. On an inactive object it logs an error instead and returns a false handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after that many scaled seconds, at the earliest in the next frame, whether or not the object is active
    /// then. The call ends with this component.
    void Invoke(std::function<void()> call, float delay);
    /// The same for a method of this component that `Registry::AddMethod` has named.
    void Invoke(std::string_view method, float delay);
    void CancelInvoke();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// These three reach every created component of an active object.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The object or one of its ancestors has another parent. Reaches created components, active or not.
    virtual void OnParentChanged() {}

private:
    friend class World;
    friend class UpdateList;
    friend class RoutineScheduler;

    // Override these freely. The versions here take the component off that phase's list, which is why components
    // without an update cost nothing per frame, and why they are private: an override must never call them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    static constexpr std::int32_t UNLISTED = -1;
    static constexpr std::int32_t NEVER_LISTED = -2;

    SceneObject* m_Object = nullptr;
    const ComponentType* m_Type = nullptr;
    std::vector<RoutineHandle> m_Routines;
    std::int32_t m_UpdateSlots[3] = {UNLISTED, UNLISTED, UNLISTED};  ///< Its place in each phase's list.
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Dying = false;
};

}  // namespace Engine
