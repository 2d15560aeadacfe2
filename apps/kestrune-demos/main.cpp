/*
 * Starts one demo of the toolkit, chosen by the first argument. Whatever is wrong with that
 * argument is reported here and ends with a failure status, before the shared program code runs.
 * `--list` is answered here as well, while `--help` is passed on. For a demo, its name becomes the
 * end of both the data folder and the scene path, and the remaining arguments go to
 * `Engine::RunProgram`.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "debug/demos/Register.h"
#include "engine/app/Application.h"
#include "engine/app/Program.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const auto fail = [](const std::string& message) {
        Engine::Log::Error(message);
        return EXIT_FAILURE;
    };
    const std::vector<std::string> names = Kestrune::Demos::Names();
    if (names.empty()) {
        return fail(fmt::format("The asset folder {} is missing",
                                (Engine::Application::InstallFolder() / "assets/demos").string()));
    }

    const std::string name = argc > 1 ? argv[1] : "";
    if (name == "--list") {
        fmt::print("{}\n", fmt::join(names, "\n"));
        return EXIT_SUCCESS;
    }
    if (name.empty() || (name.starts_with('-') && name != "--help")) {
        return fail("Name a demo first: kestrune-demos NAME [options]. --list gives the names");
    }
    if (name != "--help" && std::ranges::count(names, name) == 0) {
        return fail(fmt::format("There is no demo \"{}\". --list gives the names", name));
    }

    // The name has been read; the rest is the command line that all programs share.
    const int skipped = name == "--help" ? 0 : 1;
    // The demo's name takes the program name's place at `argv[0]`: `kestrune-demos NAME --x`
    // arrives as `NAME --x` with a count of 2. For `--help` nothing is skipped, so that the option
    // is still there to be read.
    return Engine::RunProgram(
        {.description = "The toolkit's demos: kestrune-demos NAME [options], or kestrune-demos --list",
         .name = "Kestrune",
         .modules = Kestrune::Demos::Modules(),
         .dataFolderName = "kestrune-demos/" + name,
         .scene = "demos/" + name},
        argc - skipped, argv + skipped);
}
