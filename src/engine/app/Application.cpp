/*
 * Answers questions about the running program from one ApplicationState, which Current gives out
 * by reference so that other code can fill it in. Quit and QuitWithFailure stop nothing
 * themselves; they set flags there for others to read.
 */
#include "engine/app/Application.h"

#include "engine/app/ApplicationState.h"
#include "engine/assets/Project.h"

namespace Engine {

namespace {
ApplicationState s_State;
}

ApplicationState& ApplicationState::Current() {
    return s_State;
}

namespace Application {

Event<> OnQuitting;

const std::string& Name() {
    // An empty name in the options means that the program gave none, and the project's is used.
    return s_State.options.name.empty() ? Project::Current().name : s_State.options.name;
}

const std::string& Version() {
    return Project::Current().version;
}

const std::string& Language() {
    return s_State.options.language;
}

void SetLanguage(std::string language) {
    s_State.options.language = std::move(language);
}

const std::filesystem::path& DataFolder() {
    return s_State.options.dataFolder;
}

const std::filesystem::path& AssetFolder() {
    return s_State.assetFolder;
}

std::filesystem::path InstallFolder() {
    // Follows Linux's link to the running binary and goes up two levels: /opt/game/bin/game gives
    // /opt/game. A binary that lies deeper or higher would give the wrong folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

bool IsDebugBuild() {
#ifdef DEBUG
    return true;
#else
    return false;
#endif
}

bool IsHeadless() {
    return s_State.options.headless;
}

bool IsPaused() {
    return s_State.paused;
}

void Quit() {
    s_State.quitRequested = true;
}

void QuitWithFailure() {
    s_State.quitRequested = true;
    // Nothing here clears this flag, so a plain Quit that follows keeps the failure.
    s_State.failed = true;
}

bool QuitRequested() {
    return s_State.quitRequested;
}

bool HasFailed() {
    return s_State.failed;
}

}  // namespace Application

}  // namespace Engine
