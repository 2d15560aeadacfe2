#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct RuntimeOptions {
    /// The window's title and the name that texts show. Empty for the project's, from assets/project.json.
    std::string name;
    /// Where the preference store and the program's other files live. It is made at start, private to the user, and
    /// held by this runtime alone.
    std::filesystem::path dataFolder;
    /// Searched before the program's own asset folders; a file here hides one of the same name there.
    std::vector<std::filesystem::path> extraAssetFolders;
    /// In pixels. Without it: portrait 9:16 fitted to the display, and 540 by 960 when headless.
    std::optional<Vec2i> size;
    /// A two-letter code. Empty for the system's.
    std::string language;
    /// No window and no sound device; drawing happens only on demand.
    bool headless = false;
};

}  // namespace Engine
