#pragma once

#include <optional>
#include <vector>

#include "engine/app/Registry.h"
#include "engine/app/RuntimeOptions.h"
#include "engine/core/Files.h"

namespace Engine {

/// The running engine: one per process, on the main thread. `RunProgram` drives it from the machine's clock; tests and
/// tools drive it themselves.
///
///     Runtime runtime(options, {Kestrune::Foundation::Register, Game::Register});
///     Scene::Load("scenes/Game");
///     while (!Application::QuitRequested()) runtime.Step(1.0 / 60.0);
///
/// A frame: input and pointer events, starts, fixed steps (fixed updates, physics, contacts), updates, delayed calls,
/// routines, tweens, late updates, layout, drawing, end-of-frame routines, destruction, a pending scene change,
/// writing changed preferences.
class Runtime {
public:
    /// Claims the data folder, then registers the runtime's own classes and the modules, in order. Raises an error, fit
    /// to show to the user, when the asset folder, the display or OpenGL ES 3.1 is missing, and when the data folder
    /// cannot be one or another runtime holds it.
    Runtime(RuntimeOptions options, const std::vector<RegisterFunction>& modules);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Tells the components that the application quits, destroys them, and writes the preferences. When they cannot be
    /// written, it logs what is lost and `Application::HasFailed` holds.
    ~Runtime();

    /// Runs one frame that lasts `seconds` of real time.
    void Step(double seconds);

private:
    void ReadInput();
    void RunFixedSteps();
    void EndFrame();

    Registry& m_Registry;
    /// Held until the last write, at the end of the destructor.
    std::optional<Files::FolderClaim> m_DataFolder;
};

}  // namespace Engine
