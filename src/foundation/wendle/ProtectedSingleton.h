#pragma once

#include "foundation/core/Singleton.h"

namespace Wendle::Patterns {

/// A plain object `T`, made at its first use, that others reach through its static methods.
template <class T>
class ProtectedSingleton : public Kestrune::Core::Singletons::Singleton<T> {
protected:
    using Kestrune::Core::Singletons::Singleton<T>::Instance;
};

}  // namespace Wendle::Patterns
