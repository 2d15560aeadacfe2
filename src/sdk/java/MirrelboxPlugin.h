#pragma once

#include "engine/platform/JavaClass.h"

/// Stands in for the Java storage class. Its documents are the files of the data folder. A missing document reads as
/// null; a path that leads out of the folder raises `ArgumentError`, and a failed write `FileError`.
namespace Sdk::MirrelboxPlugin {

Engine::JavaClassDefinition Definition();

}  // namespace Sdk::MirrelboxPlugin
