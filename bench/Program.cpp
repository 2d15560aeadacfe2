#include <cstdlib>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Goals.h"
#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Records.h"
#include "engine/platform/Preferences.h"
#include "game/Register.h"
#include "game/data/PlayerData.h"
#include "mobile/core/MobileToolkitProfile.h"

namespace Bench {

namespace {

using namespace Engine;
using tarnwick::ZUB::Data::PlayerData;

/// Runs one of our programs to its end, and returns its peak memory in MiB.
double Run(std::vector<std::string> command) {
    command[0] = Application::InstallFolder() / "bin" / command[0];
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = -1;
    rusage usage{};
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        wait4(child, &status, 0, &usage);
    if (status != 0) throw Error(command[0] + " failed");
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

void MeasureProgram() {
    // A window and a sound device that every machine has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    StartRuntime(tarnwick::ZUB::Modules());
    Kestrune::MobileToolkit::Common::MobileToolkitProfile::Instance().SetConsent(true, true);
    Preferences::SetString(PlayerData::PREFS_KEY,
                           ToXml(PlayerData{.Level = 104, .EquippedPalette = "04_Ocean"}, "PlayerData"));
    Preferences::Save();
    // The game runs on a folder of its own, since this runtime holds its data folder.
    const std::filesystem::path ordinary = Application::DataFolder() / "game";
    Files::Write(ordinary / "prefs.json", Files::Read(Application::DataFolder() / "prefs.json").value_or("{}"));

    const auto game = [&](const char* frames) {
        return Run({"zub", "--size", "540x960", "--data-dir", ordinary, "--frames", frames});
    };
    ReportRatio(
        "Start, first frame and exit, against a bare window", [&] { game("1"); }, [] { Run({"bare-window"}); }, 3.0);
    const double bare = Run({"bare-window"}), inPlay = game("420");
    Report("Peak memory in a level, beyond a bare window's", inPlay - bare, 80, "MiB",
           fmt::format("{:.0f} MiB against {:.0f} MiB", inPlay, bare));

    // A store that has grown large, over years of play or by a hand from outside, must not hold up the start.
    const std::filesystem::path large = Application::DataFolder() / "large";
    std::string store = Files::Read(ordinary / "prefs.json").value_or("{}");
    std::string members;
    for (int key = 0; key < 80'000; ++key) members += fmt::format("\n    \"key{}\": {},", key, key);
    store.insert(store.find('{') + 1, members);
    Files::Write(large / "prefs.json", store);
    const auto start = [](const std::filesystem::path& folder) {
        Run({"zub", "--size", "540x960", "--data-dir", folder, "--frames", "1"});
    };
    ReportRatio(
        "Start with a store of 80,000 keys, against an ordinary start", [&] { start(large); }, [&] { start(ordinary); },
        3.0);
}

}  // namespace Bench
