#pragma once

#include "foundation/core/ProtectedSingletonBehaviour.h"

namespace Kestrune::Templates::Core {

/// Hosts the screens' show and hide sequences, so that they run on while a screen's own object is inactive.
/// A scene with a `BaseInterfaceManager` needs no other.
class CoreInterfaceManager : public Kestrune::Core::Singletons::ProtectedSingletonBehaviour<CoreInterfaceManager> {
public:
    using ProtectedSingletonBehaviour::Instance;
};

}  // namespace Kestrune::Templates::Core
