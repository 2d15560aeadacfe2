#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Fields.h"

namespace Engine {

class Component;

/// A component class as a value: what `SceneObject::AddComponent` takes when the class is chosen at run time.
struct ComponentType {
    const std::type_info& type;
    std::unique_ptr<Component> (*create)();
    const RecordType& (*record)();
    int creationOrder;
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType TYPE{typeid(T), [] { return std::unique_ptr<Component>(new T); }, &RecordTypeOf<T>,
                                    T::CREATION_ORDER};
    return TYPE;
}

}  // namespace Engine
