#include <cstdlib>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Program.h"
#include "engine/core/Log.h"

/// Opens tests/assets/fixtures/NAME.json with the runtime's own components, on the command line that all programs
/// share, so that a scene that the tests drive can also be seen and worked with a real mouse.
int main(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "";
    if (name.empty() || name.starts_with("-")) {
        Engine::Log::Error("Name a fixture first: show-fixture NAME [options], such as show-fixture Controls");
        return EXIT_FAILURE;
    }
    return Engine::RunProgram({.description = "A test scene in a window: show-fixture NAME [options]",
                               .dataFolderName = "show-fixture",
                               .scene = "fixtures/" + name,
                               .extraAssetFolders = {Engine::Application::InstallFolder() / "test-assets"}},
                              argc - 1, argv + 1);
}
