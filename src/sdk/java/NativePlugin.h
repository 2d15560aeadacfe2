#pragma once

#include "engine/platform/JavaClass.h"

/// Stands in for the Java plugin of dialogs, notifications and sharing. Dialogs appear on screen, one at a time, and
/// answer through "DialogCallback". Notifications and shared texts go to the journal.
namespace Sdk::NativePlugin {

Engine::JavaClassDefinition Definition();

}  // namespace Sdk::NativePlugin
