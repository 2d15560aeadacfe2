#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    {"selections", MeasureSelections},
};

bool RunInOwnProcess(const Group& group) {
    if (!Engine::Guarded({}, [] { s_DataFolder = Engine::Files::MakeScratchFolder("zub-bench"); })) return false;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const bool measured = Engine::Guarded({}, group.measure);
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

/// With a name, only that group is measured. A missed goal shows in the table; only a failure to measure is an error.
int main(int argc, char** argv) {
    int status = EXIT_SUCCESS;
    for (const Bench::Group& group : Bench::GROUPS) {
        if (argc > 1 && group.name != argv[1]) continue;
        fmt::print("{}\n", group.name);
        if (!Bench::RunInOwnProcess(group)) status = EXIT_FAILURE;
    }
    return status;
}
