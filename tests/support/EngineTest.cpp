/*
 * Drives a real runtime from a test. Start builds it from m_Options and m_Modules, so changes to
 * those must come first. The input helpers inject an event and step a frame to have it handled,
 * and time passes only by stepping, m_FrameTime a frame. TearDown stops the runtime and turns
 * errors left in m_Log into test failures.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"

namespace Testing {

using namespace Engine;
using Action = InputEvents::Pointer::Action;

EngineTest::EngineTest(std::vector<RegisterFunction> modules) : m_Modules(std::move(modules)) {
    m_Options = {.dataFolder = m_Folder.Path() / "data",
                 .extraAssetFolders = {m_Folder.Path() / "assets", Application::InstallFolder() / "test-assets"},
                 .language = "en",
                 .headless = true};
    std::filesystem::create_directories(m_Options.dataFolder);
}

EngineTest::~EngineTest() {
    m_Runtime.reset();
}

void EngineTest::TearDown() {
    // Stopping first lets errors logged during shutdown count too.
    Stop();
    for (const Log::Entry& entry : m_Log.entries) {
        if (entry.level == Log::Level::Error) ADD_FAILURE() << "error: " << entry.message << " " << entry.context;
    }
}

void EngineTest::Start() {
    // The new runtime is built before the assignment drops an old one, so a second Start needs a
    // Stop in between.
    m_Runtime = std::make_unique<Runtime>(m_Options, m_Modules);
}

void EngineTest::Stop() {
    m_Runtime.reset();
}

// The fork copies the fixture, so both processes use the same data folder. The child reports
// through its exit status alone.
void EngineTest::RunEarlierLaunch(const std::function<void()>& earlierLaunch) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Guarded({}, [&] {
            Start();
            earlierLaunch();
        });
        // Named with its class to bypass a derived fixture's override.
        EngineTest::TearDown();
        std::fflush(nullptr);
        // Without destructors, the child's copy of m_Folder is not destroyed while the parent
        // still uses the folder.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // The raw wait status is zero only for a normal exit with code 0, so a signal fails here as
    // well.
    ASSERT_EQ(status, 0) << "The earlier launch failed";
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_Runtime->Step(m_FrameTime);
}

void EngineTest::RunFor(double seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6 frames, so 31. The small subtraction keeps 0.5 s
    // at 30 when the division lands a hair above it.
    Step(CeilToInt(seconds / m_FrameTime - 1e-6));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // Asks before the first step and again after the last one, so a condition that already holds
    // costs no frame.
    for (double elapsed = 0.0; !done(); elapsed += m_FrameTime) {
        if (elapsed >= seconds) return false;
        Step();
    }
    return true;
}

void EngineTest::Press(Vec2 position, int finger) {
    Input::Inject(InputEvents::Pointer{Action::Down, position, finger});
    Step();
}

void EngineTest::MoveTo(Vec2 position, int finger) {
    Input::Inject(InputEvents::Pointer{Action::Move, position, finger});
    Step();
}

void EngineTest::Release(Vec2 position, int finger) {
    Input::Inject(InputEvents::Pointer{Action::Up, position, finger});
    Step();
}

void EngineTest::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 because Press has already put the finger at from. Ten frames go 10%, 20% and so
    // on to exactly to; with the press and the release the drag takes twelve.
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

void EngineTest::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::Inject(InputEvents::Keyboard{key, down});
        Step();
    }
}

void EngineTest::Type(std::string text) {
    Input::Inject(InputEvents::Text{std::move(text)});
    Step();
}

void EngineTest::Resize(Vec2i size, Rect safeArea) {
    Input::Inject(InputEvents::Resize{size, safeArea});
    Step();
}

void EngineTest::WriteAsset(std::string_view name, std::string_view content) {
    Files::Write(m_Folder.Path() / "assets" / name, content);
    Assets::Rescan();
}

void EngineTest::LoadObjects(std::string_view objects) {
    // Each call overwrites the same file, so a test can load one scene after another.
    WriteAsset("TestScene.json", fmt::format("{{\"objects\": {}}}", objects));
    Scene::Load("TestScene");
}

SceneObject& EngineTest::Object(std::string_view path) {
    const Ref<SceneObject> object = Scene::FindObject(path);
    if (!object) throw KeyNotFoundError(fmt::format("The scene has no object \"{}\"", path));
    return *object;
}

}  // namespace Testing
