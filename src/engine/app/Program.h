#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Registry.h"

namespace Engine {

/// What a `main` says about itself.
struct Program {
    std::string description;
    /// Shown as the window's title and in texts such as the consent screens. Empty for the project's name.
    std::string name;
    std::vector<RegisterFunction> modules;
    /// The default data folder, under $XDG_DATA_HOME, or else under $HOME/.local/share. Without either, --data-dir must
    /// be given.
    std::string dataFolderName;
    std::string scene;
    /// Searched before the program's own assets, as `RuntimeOptions::extraAssetFolders`.
    std::vector<std::filesystem::path> extraAssetFolders;
};

/// Reads the shared command line (--data-dir, --size, --language, --headless, --frames, --screenshot), loads the scene
/// and runs frames until the program quits. Returns the exit status; a failure to start gives one line and a non-zero
/// status, and so does a scene that cannot be loaded later, or preferences that cannot be written as it ends. Closing
/// the window, SIGINT, SIGTERM and SIGHUP are a quit, unless the signal was ignored when the program started.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace Engine
