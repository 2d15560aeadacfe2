#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Wendle::Patterns {

/// Base of a component `T` that the scene holds once and that others reach through its static methods.
/// Unlike the toolkit's base of the same name, it does not look for duplicates.
template <class T>
class ProtectedSingletonBehaviour : public Engine::Component {
protected:
    /// The known instance while it lives; else the first active one in the scene; else false.
    static Engine::Ref<T> Instance() {
        if (!s_Instance) s_Instance = Engine::Scene::FindComponent<T>();
        return s_Instance;
    }

private:
    static inline Engine::Ref<T> s_Instance;
};

}  // namespace Wendle::Patterns
