#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Calls `visit` with each enabled component of the object that is a `T`, without allocating. The object may be
/// inactive. `visit` must not add or remove components.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit&& visit) {
    for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (T* match = component.Enabled() ? dynamic_cast<T*>(&component) : nullptr) visit(*match);
    }
}

/// The first of them, or null.
template <class T>
T* FindEnabled(const SceneObject& object) {
    T* first = nullptr;
    ForEachEnabled<T>(object, [&](T& match) { first = first ? first : &match; });
    return first;
}

}  // namespace Engine
