/*
 * Reads the command line of the level tool, sets up one headless runtime and runs the chosen
 * subcommand on it. The three subcommands fill the same variables, which works because exactly one
 * of them must be given. `Run` returns false only for weak levels, while errors leave it as
 * exceptions that `main` catches through `Guarded`. The scratch folder is handed out to `main`,
 * which removes it after the runtime is gone, whichever way `Run` ended.
 */
#include <algorithm>
#include <cstdlib>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "Commands.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/Register.h"
#include "game/play/GameController.h"

namespace LevelTool {
namespace {

using tarnwick::ZUB::Authoring::LevelId;
using tarnwick::ZUB::Authoring::Style;

// The seconds of game time in each step.
constexpr double FRAME = 1.0 / 60.0;

// Keeps the order of the names, and a name given twice is chosen twice. No names at all means
// every level; an unknown name throws.
std::vector<LevelId> ChooseLevels(const std::vector<std::string>& names) {
    const std::vector<LevelId> all = LevelId::All();
    std::vector<LevelId> chosen;
    for (const std::string& name : names) {
        const auto found = std::ranges::find(all, name, &LevelId::Name);
        if (found == all.end()) throw Engine::ArgumentError("There is no level " + name);
        chosen.push_back(*found);
    }
    return names.empty() ? all : chosen;
}

// The callbacks keep a reference to `style`, so it must outlive the parsing. With neither flag
// given, the solution stays as `style` had it.
void AddStyleOptions(CLI::App& command, Style& style) {
    const auto choose = [&style](Style::Solution solution) {
        return [&style, solution] { style.solution = solution; };
    };
    command.add_option("--error", style.error, "The most that a drop is off, in units")
        ->check(CLI::Range(0.f, 10.f))
        ->capture_default_str();
    CLI::Option* careless = command.add_flag_callback("--careless", choose(Style::Solution::Careless),
                                                      "Drop the pieces unturned at random places");
    // The two flags set the same field, so giving both is an error instead of letting one win.
    command.add_flag_callback("--any-solution", choose(Style::Solution::Any), "Play any right solution, in any order")
        ->excludes(careless);
}

/// Returns false when a level is weak.
bool Run(int argc, char** argv, std::filesystem::path& scratch) {
    // `hardware_concurrency` may return 0 when the number is not known, and at least one job must
    // run at a time.
    Workshop workshop{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))};
    Engine::RuntimeOptions options{.language = "en", .headless = true};
    std::vector<std::string> names;
    Style style{.error = 0.3f};
    int trials = 40;
    std::filesystem::path output;
    std::filesystem::path recipes;
    bool solved = false;
    int tileWidth = 180;

    CLI::App app("Makes and checks the game's levels by playing them. See docs/LEVELS.md.");
    app.require_subcommand(1);
    CLI::App* verify = app.add_subcommand("verify", "Play the levels and count the wins");
    CLI::App* propose = app.add_subcommand("propose", "Replace levels by new ones from their recipes");
    CLI::App* sheet = app.add_subcommand("sheet", "Draw the levels side by side");
    // Before any option is added, since the setting is copied into each option as it is made.
    for (CLI::App* command : {verify, propose, sheet}) command->option_defaults()->always_capture_default();

    verify->footer(VerifyReportHelp());
    verify
        ->add_option("--trials", trials,
                     fmt::format("For each level, and as many again mirrored for the normal levels from Level_{} on, "
                                 "which the game also shows mirrored",
                                 tarnwick::ZUB::GameController::FIRST_SUBSTITUTE))
        ->check(CLI::Range(1, 100'000));
    AddStyleOptions(*verify, style);
    propose->add_option("--recipes", recipes, "The kind of each level")->required()->check(CLI::ExistingFile);
    propose->add_option("--out", output, "The folder to write to (default: the game's levels)");
    // Unlike in `verify`, 0 is allowed here: it takes the first new proposal without playing it.
    propose->add_option("--trials", trials, "For each part of the examination")->check(CLI::Range(0, 100'000));
    sheet->add_option("--out", output, "The PNG file")->required();
    sheet->add_flag("--solved", solved, "Show the end instead of the start");
    AddStyleOptions(*sheet, style);
    sheet->add_option("--tile-width", tileWidth, "In pixels")->check(CLI::Range(18, 540));
    for (CLI::App* command : {verify, propose, sheet}) {
        command->add_option("levels", names, "Such as Level_12 or Challenge_3; without any, all");
        command->add_option("--seed", workshop.seed,
                            "Where each level's random draws start; the same seed draws the same again");
        command->add_option("--jobs", workshop.jobs, "Processes at a time")->check(CLI::PositiveNumber);
        // Takes one folder each time the option is given. Otherwise an option that fills a list
        // would also swallow the level names after it, as in `--assets folder Level_12`.
        command
            ->add_option("--assets", options.extraAssetFolders, "A folder whose files hide the game's, to try a change")
            ->allow_extra_args(false)
            ->check(CLI::ExistingDirectory);
    }
    try {
        // A request for help arrives as `CLI::Success` and counts as a good end. Other parse
        // errors pass through to `Guarded` in `main`.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        app.exit(help);
        return true;
    }

    // A wrong level name is reported here, before the folder and the runtime are made.
    workshop.levels = ChooseLevels(names);
    // Only now, so that the help needs no temporary folder.
    options.dataFolder = scratch = Engine::Files::MakeScratchFolder("zub-level-tool");
    Engine::Runtime runtime(options, tarnwick::ZUB::Modules());
    // Each call plays one frame. The jobs that are forked later inherit the runtime as it is at
    // that moment, and step their own copy.
    workshop.step = [&runtime] { runtime.Step(FRAME); };
    if (*verify) return Verify(workshop, style, trials);
    if (*propose) {
        // Without `--out`, the new levels overwrite the game's own.
        Propose(workshop, recipes, output.empty() ? Engine::Application::AssetFolder() / "game/levels" : output,
                trials);
    }
    // An empty style makes the sheet show the start of each level.
    if (*sheet) DrawSheet(workshop, output, solved ? std::optional(style) : std::nullopt, tileWidth);
    return true;
}

}  // namespace
}  // namespace LevelTool

int main(int argc, char** argv) {
    std::filesystem::path scratch;
    bool allHold = false;
    const bool succeeded = Engine::Guarded({}, [&] { allHold = LevelTool::Run(argc, argv, scratch); });
    std::error_code ignored;
    // With an error code the removal does not throw, so a folder that cannot be removed leaves the
    // exit status alone.
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
    // A failure status stands for an error as well as for a weak level.
    return succeeded && allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
