/*
 * Runs one group of measurements or all of them, each in a forked child, and turns the outcome
 * into an exit status. The arguments are checked first; then the table is walked in its order, and
 * each chosen group is named and run. The child finds its scratch folder through a global that is
 * set before the fork, and the parent removes the folder once the child has ended.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Bench {

void MeasureFrameLoop();
void MeasureDrawing();
void MeasureUI();
void MeasureWidgets();
void MeasurePlay();
void MeasureScreens();
void MeasureProgram();
void MeasureDigging();
void MeasureFluid();
void MeasureSelections();
void MeasureFrames();

std::filesystem::path s_DataFolder;

namespace {

struct Group {
    std::string_view name;
    void (*measure)();
};

constexpr Group GROUPS[] = {
    {"frame-loop", MeasureFrameLoop},  {"drawing", MeasureDrawing}, {"ui", MeasureUI},
    {"widgets", MeasureWidgets},       {"play", MeasurePlay},       {"screens", MeasureScreens},
    {"program", MeasureProgram},       {"digging", MeasureDigging}, {"fluid", MeasureFluid},
    {"selections", MeasureSelections}, {"frames", MeasureFrames},
};

// False if the folder can't be made, the fork fails, or the child reports failure or dies from a
// signal. After a failed fork, waitpid finds no child and status keeps its -1.
bool RunInOwnProcess(const Group& group) {
    if (!Engine::Guarded({}, [] { s_DataFolder = Engine::Files::MakeScratchFolder("zub-bench"); })) return false;
    // Output still in the buffers would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const bool measured = Engine::Guarded({}, group.measure);
        // _Exit runs no destructors or exit handlers and need not flush the streams, so what the
        // group printed is written out here.
        std::fflush(nullptr);
        std::_Exit(measured ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    waitpid(child, &status, 0);
    std::filesystem::remove_all(s_DataFolder);
    return status == 0;
}

}  // namespace

}  // namespace Bench

namespace {

void PrintHelp() {
    std::string names;
    for (const Bench::Group& group : Bench::GROUPS) names += fmt::format("{}{}", names.empty() ? "" : ", ", group.name);
    fmt::print(
        "Measures the speed and memory goals, each group in a process of its own, and prints them as one table.\n"
        "A missed goal shows in the table; only a failure to measure is an error.\n"
        "\n"
        "usage: kestrune-bench [GROUP]\n"
        "\n"
        "  GROUP       only this group, one of {}\n"
        "  -h, --help  print this help\n",
        names);
}

int Fail(const std::string& message) {
    Engine::Log::Error(message);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view chosen = argc > 1 ? argv[1] : "";
    if (chosen == "--help" || chosen == "-h") {
        PrintHelp();
        return EXIT_SUCCESS;
    }
    // An empty name, as when no argument is given, chooses all groups.
    const auto isChosen = [&](const Bench::Group& group) { return chosen.empty() || group.name == chosen; };
    if (argc > 2) return Fail("Name one group at most; --help lists them");
    if (std::ranges::none_of(Bench::GROUPS, isChosen)) {
        return Fail(fmt::format("There is no group \"{}\"; --help lists them", chosen));
    }
    int status = EXIT_SUCCESS;
    for (const Bench::Group& group : Bench::GROUPS) {
        if (!isChosen(group)) continue;
        fmt::print("{}\n", group.name);
        // A failed group does not keep the later ones from running.
        if (!Bench::RunInOwnProcess(group)) status = EXIT_FAILURE;
    }
    return status;
}
