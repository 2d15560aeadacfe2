#pragma once

#include <string>

namespace Engine {

/// Adds to a scene in those programs that register it, so that the scene's own file need not know of their modules:
///
///     registry.Add(ScenePatch{.scene = "scenes/Game", .patch = "cheats/InGame"});
///
/// The patch's file treats the scene as a template whose children are its objects: "children" adds objects after them,
/// and "overrides" changes them by path.
struct ScenePatch {
    std::string scene;
    std::string patch;
};

}  // namespace Engine
