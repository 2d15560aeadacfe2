#pragma once

#include "foundation/core/ProtectedSingletonBehaviour.h"

namespace Kestrune::Core::Singletons {

/// A `ProtectedSingletonBehaviour` whose instance anyone may reach: `AudioManager::Instance()->PlayEvent(name)`.
template <class T>
class SingletonBehaviour : public ProtectedSingletonBehaviour<T> {
public:
    using ProtectedSingletonBehaviour<T>::Instance;
    using ProtectedSingletonBehaviour<T>::SetInstance;
};

}  // namespace Kestrune::Core::Singletons
