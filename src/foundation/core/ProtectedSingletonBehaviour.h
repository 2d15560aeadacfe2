#pragma once

#include <mutex>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "foundation/core/Debug.h"

namespace Kestrune::Core::Singletons {

/// Base of a manager `T` that the scene holds once and that others reach through its static methods.
/// It only finds what is there: it creates nothing, destroys no duplicate and keeps nothing across scene loads.
template <class T>
class ProtectedSingletonBehaviour : public Engine::Component {
public:
    /// Whether a living instance is known. With `search`, the first active one in the scene replaces it first.
    static bool IsCreated(bool search = false) {
        if (search) s_Instance = Engine::Scene::FindComponent<T>();
        return static_cast<bool>(s_Instance);
    }

protected:
    /// The known instance while it lives, active or not; else the first active one in the scene, with a warning when
    /// there are several; else false.
    static Engine::Ref<T> Instance() {
        const std::lock_guard lock(s_Lock);
        if (!s_Instance) {
            const auto found = Engine::Scene::FindComponents<T>();
            if (!found.empty()) s_Instance = found.front();
            if (found.size() > 1) {
                Debug::LogWarningCat(
                    "[Singleton] Something went really wrong with ", Engine::FullTypeName(typeid(T)),
                    " - there should never be more than 1 singleton! Reopening the scene might fix it.");
            }
        }
        return s_Instance;
    }

    static void SetInstance(Engine::Ref<T> instance) { s_Instance = instance; }

private:
    static inline Engine::Ref<T> s_Instance;
    static inline std::recursive_mutex s_Lock;
};

}  // namespace Kestrune::Core::Singletons
