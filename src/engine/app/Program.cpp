#include "engine/app/Program.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr double HEADLESS_FRAME = 1.0 / 60.0;
constexpr double PAUSED_FRAME = 0.1;
constexpr int LARGEST_SIDE = 8192;

struct CommandLine {
    RuntimeOptions runtime;
    std::optional<std::int64_t> frames;
    std::filesystem::path screenshot;
};

volatile std::sig_atomic_t s_Interrupted = 0;

/// None when neither $XDG_DATA_HOME nor $HOME names a folder.
std::optional<std::filesystem::path> UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    return std::filesystem::path(home) / ".local/share";
}

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char extra;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > LARGEST_SIDE) {
        throw CLI::ValidationError("--size", "expected WxH, each from 1 to 8192, such as 540x960");
    }
    return size;
}

/// Whether a write to `file`, which follows links, would replace one of the folder's own files: the preferences, the
/// lock, or anything in it but a picture.
bool IsOwnFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path held = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
    const std::filesystem::path written = std::filesystem::weakly_canonical(std::filesystem::absolute(file), error);
    if (error || std::mismatch(held.begin(), held.end(), written.begin(), written.end()).first != held.end()) {
        return false;
    }
    if (written.parent_path() == held &&
        (written.filename() == Preferences::FILE_NAME || written.filename() == Files::FolderClaim::LOCK_FILE)) {
        return true;
    }
    if (!std::filesystem::exists(std::filesystem::symlink_status(written, error))) return false;
    return !Files::Read(written).value_or("").starts_with("\x89PNG\r\n\x1a\n");
}

/// None when only the help was asked for.
std::optional<CommandLine> Parse(const Program& program, int argc, char** argv) {
    CommandLine line;
    line.runtime.name = program.name;
    line.runtime.extraAssetFolders = program.extraAssetFolders;
    CLI::App app(program.description);
    app.add_option("--data-dir", line.runtime.dataFolder, "Where the save and settings live")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& text) { return text.empty() ? "expected the name of a folder" : std::string(); },
            ""));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { line.runtime.size = ParseSize(text); },
           "The window's size in pixels")
        ->type_name("WxH");
    app.add_option("--language", line.runtime.language, "Instead of the system's language")
        ->check(CLI::IsMember({"en", "fr", "it", "es", "de", "zh"}));
    app.add_flag("--headless", line.runtime.headless, "No window and no sound; 1/60 s a frame, as fast as it can");
    app.add_option("--frames", line.frames, "Quit after that many frames")
        ->type_name("N")
        ->check(CLI::Range(1, INT32_MAX));
    app.add_option("--screenshot", line.screenshot, "Save the last frame as PNG")->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        app.exit(help);
        return std::nullopt;
    }
    if (line.runtime.dataFolder.empty()) {
        // Not the working folder, where nobody would look for a save.
        const auto user = UserDataFolder();
        if (!user) throw ArgumentError("Neither XDG_DATA_HOME nor HOME is set: give the data folder with --data-dir");
        line.runtime.dataFolder = *user / program.dataFolderName;
    }
    if (!line.screenshot.empty() && IsOwnFile(line.runtime.dataFolder, line.screenshot)) {
        throw ArgumentError(fmt::format("--screenshot {}: a picture cannot replace one of the data folder's files",
                                        line.screenshot.string()));
    }
    return line;
}

/// Measures frames, and sleeps out those that no vertical sync has held back.
class FramePacer {
public:
    double NextFrame() {
        const Duration interval(Application::IsPaused() ? PAUSED_FRAME : Window::RefreshInterval());
        if (Clock::now() - m_Last < 0.8 * interval) std::this_thread::sleep_until(m_Last + interval);
        const Clock::time_point now = Clock::now();
        return Duration(now - std::exchange(m_Last, now)).count();
    }

private:
    Clock::time_point m_Last = Clock::now();
};

void SetWindowIcon() {
    const Ref<Texture> icon = Assets::Find<Texture>("art/icon");
    if (!icon) return;
    Bitmap picture = icon->Pixels();
    picture.FlipRows();
    Window::SetIcon(picture.size, picture.pixels);
}

/// False when the screenshot or the preferences could not be saved, or when the program ended for a fault.
bool Run(const Program& program, const CommandLine& line) {
    // SIGHUP comes when the terminal that started the program is closed. A signal that was ignored at start, as nohup
    // and a shell's background jobs ask, stays ignored.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
        std::signal(signal, [](int) { s_Interrupted = 1; });
    }
    bool saved = true;
    {
        Runtime runtime(line.runtime, program.modules);
        if (!line.runtime.headless) Guarded({}, SetWindowIcon);
        Scene::Load(program.scene);
        FramePacer pacer;
        for (std::int64_t frame = 0; frame != line.frames && !s_Interrupted && !Application::QuitRequested(); ++frame) {
            runtime.Step(line.runtime.headless || frame == 0 ? HEADLESS_FRAME : pacer.NextFrame());
        }
        saved = line.screenshot.empty() || Graphics::SaveScreenshot(line.screenshot);
    }
    // Including a fault of the runtime's end, such as preferences that could not be written.
    return saved && !Application::HasFailed();
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
    bool succeeded = false;
    Guarded({}, [&] {
        const auto line = Parse(program, argc, argv);
        succeeded = !line || Run(program, *line);
    });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Engine
