#pragma once

#include "engine/app/RuntimeOptions.h"

namespace Engine {

/// What `Runtime` writes and `Application` tells.
struct ApplicationState {
    static ApplicationState& Current();

    RuntimeOptions options;
    std::filesystem::path assetFolder;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool failed = false;
};

}  // namespace Engine
