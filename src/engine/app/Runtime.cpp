/*
 * Brings the engine up, runs its frames and takes it down again. The constructor opens the assets,
 * claims the data folder, sets up the screen and only then registers types, so modules register
 * against a working engine. Step drives a frame through ReadInput, RunFixedSteps, the updates,
 * drawing and EndFrame, with the registry's systems run between these stages. Options and the
 * focus, pause and failure flags are shared through ApplicationState.
 */
#include "engine/app/Runtime.h"

#include "engine/Register.h"
#include "engine/app/Application.h"
#include "engine/app/ApplicationState.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Project.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/UpdateList.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

constexpr Vec2i HEADLESS_SIZE{540, 960};

void OpenAssets(ApplicationState& state) {
    const std::filesystem::path shipped = Application::InstallFolder() / "assets";
    std::error_code error;
    // Resolving the path also proves that the folder exists, since canonical reports an error for
    // a missing one.
    state.assetFolder = std::filesystem::canonical(shipped, error);
    if (error) throw FileError("The asset folder " + shipped.string() + " is missing");
    // The order is the search order: the index keeps the first file it meets under a name, so the
    // extra folders can hide shipped files.
    std::vector<std::filesystem::path> folders = state.options.extraAssetFolders;
    folders.push_back(state.assetFolder);
    folders.push_back(Application::InstallFolder() / "system-assets");
    AssetStore::Open(std::move(folders));
    Project::Load();
}

void HandleApplicationEvent(const InputEvent& event) {
    ApplicationState& state = ApplicationState::Current();
    if (const auto* resize = std::get_if<InputEvents::Resize>(&event)) {
        Screen::Set(resize->size, resize->safeArea);
    } else if (const auto* focus = std::get_if<InputEvents::Focus>(&event)) {
        // The new state is stored before anyone is told, and only a change is passed on: a second
        // event with the same value notifies nobody.
        if (std::exchange(state.focused, focus->focused) != focus->focused) World::NotifyFocus(focus->focused);
    } else if (const auto* pause = std::get_if<InputEvents::Pause>(&event)) {
        if (std::exchange(state.paused, pause->paused) != pause->paused) World::NotifyPause(pause->paused);
    } else if (std::holds_alternative<InputEvents::Quit>(event)) {
        Application::Quit();
    }
}

}  // namespace

Runtime::Runtime(RuntimeOptions options, const std::vector<RegisterFunction>& modules)
    : m_Registry(Registry::Current()) {
    // Loaders stay in the process-wide registry after a runtime ends, so a list that already has
    // entries shows that one was started before.
    if (!m_Registry.Loaders().empty()) throw InvalidOperationError("A process can start only one runtime");
    if (options.language.empty()) options.language = Window::SystemLanguage();
    ApplicationState& state = ApplicationState::Current();
    state.options = std::move(options);

    OpenAssets(state);
    // Before anything is written there.
    m_DataFolder.emplace(state.options.dataFolder);
    if (state.options.headless) {
        Screen::Set(state.options.size.value_or(HEADLESS_SIZE), {});
        // A fixed seed lets headless runs start from the same random sequence.
        SeedRandom(0);
    } else {
        Window::Open(Application::Name(), state.options.size);
    }
    Files::RemoveLeftovers(state.options.dataFolder);
    Preferences::Open(state.options.dataFolder / Preferences::FILE_NAME);

    Register(m_Registry);
    for (const RegisterFunction registerModule : modules) registerModule(m_Registry);
}

Runtime::~Runtime() {
    // Listeners and components hear of the end while the scene still exists, and what they change
    // in the preferences is saved before destruction starts. SaveLast below covers changes made
    // during the teardown itself.
    Application::OnQuitting.Raise();
    World::NotifyQuit();
    Preferences::Save();

    SceneLoader::Cancel();
    // A dying component may create objects, but not for ever.
    for (int round = 0; round < 8 && !World::Roots().empty(); ++round) World::DestroyRoots(true);
    World::FlushDestruction();
    DelayedCalls::Clear();
    AssetStore::Close();
    // Flushed a second time so that destruction requested while the assets closed is also done
    // before the last save.
    World::FlushDestruction();
    if (!Preferences::SaveLast()) ApplicationState::Current().failed = true;

    m_Registry.RunSystems(Phase::Shutdown);
    Window::Close();
}

void Runtime::Step(double seconds) {
    Time::BeginFrame(seconds, Application::IsPaused());
    ReadInput();
    RunFixedSteps();

    // Starts run again before each group of updates, so an object created in the fixed steps is
    // started before its first normal update, and one created in an update before its first late
    // update.
    World::RunStarts();
    UpdateList::s_Normal.Run();
    DelayedCalls::Run();
    RoutineScheduler::ResumeAfterUpdate();
    m_Registry.RunSystems(Phase::Tweens);

    World::RunStarts();
    UpdateList::s_Late.Run();
    m_Registry.RunSystems(Phase::Layout);

    // Decided once for the frame, so that drawing and presenting agree even if the pause state
    // changes between them. End-of-frame routines run in between, after the picture is drawn but
    // before it is presented.
    const bool shown = !Application::IsHeadless() && !Application::IsPaused();
    if (shown) m_Registry.RunSystems(Phase::Draw);
    RoutineScheduler::ResumeAtEndOfFrame();
    if (shown) Window::Present();
    EndFrame();
}

void Runtime::ReadInput() {
    if (!Application::IsHeadless()) Window::PollEvents();
    // Resize, focus, pause and quit are handled here, ahead of the Input systems, which therefore
    // see the new screen size.
    Input::BeginFrame([](const InputEvent& event) { HandleApplicationEvent(event); });
    AssetStore::ContinueBackgroundLoads();
    m_Registry.RunSystems(Phase::Input);
}

void Runtime::RunFixedSteps() {
    World::RunStarts();
    // A frame may contain no fixed step or several; starts before the loop and interpolation after
    // it run once either way.
    while (Time::NextFixedStep()) {
        UpdateList::s_Fixed.Run();
        m_Registry.RunSystems(Phase::Physics);
        RoutineScheduler::ResumeAfterFixedStep();
    }
    m_Registry.RunSystems(Phase::Interpolation);
}

void Runtime::EndFrame() {
    World::FlushDestruction();
    // The scene changes only here, when no update list is running and the destroyed objects have
    // been flushed.
    SceneLoader::Continue();
    m_Registry.RunSystems(Phase::FrameEnd);
    Preferences::SaveWhenDue();
}

}  // namespace Engine
