/*
 * Measures how often levels are won by playing each many times. Every level gives one run, or two
 * where the game mirrors it, and each run is a job in a child process. The child sends its
 * outcomes back as lines of text, which the parent turns into outcomes again and stores with the
 * run by its index. The report comes after all jobs, so its order is that of the levels and not
 * that in which the jobs ended.
 */
#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "Commands.h"
#include "Jobs.h"
#include "game/levels/LevelFile.h"

namespace LevelTool {

using namespace tarnwick::ZUB;
using namespace tarnwick::ZUB::Authoring;

namespace {

/// A level is listed when a right solution wins less often than this, or careless play more often than the other.
constexpr double WEAK_SHARE = 0.9;
// Both limits are themselves still good. Of 40 trials, 36 wins hold and 35 are weak; in careless
// play 2 wins hold and 3 are weak.
constexpr double LUCKY_SHARE = 0.05;

// One level in one orientation; `outcomes` stays empty until its job has ended.
struct Run {
    std::string Name() const { return id.Name() + (mirrored ? " mirrored" : ""); }

    LevelId id;
    bool mirrored = false;
    std::vector<Outcome> outcomes;
};

// Runs in the child. The plain and the mirrored run of a level start from the same draws, as the
// generator depends only on the seed and the level.
std::string PlayTrials(const Workshop& workshop, const Run& run, Style style, int trials) {
    Playtest playtest(run.id, Levels::LoadLevelPlan(run.id.Name()), workshop.step);
    Engine::RandomGenerator random = workshop.RandomFor(run.id);
    style.mirrored = run.mirrored;

    std::string text;
    for (int trial = 0; trial < trials; ++trial) {
        const Outcome outcome = playtest.Trial(style, random);
        // One line for each trial, with the fields in the order in which `ReadOutcomes` takes
        // them. `:d` writes the flag as 0 or 1, the form that a stream reads into a bool by
        // default.
        text += fmt::format("{} {} {:d}\n", static_cast<int>(outcome.verdict), outcome.secondsAfterLastDrop,
                            outcome.tangled);
    }
    return text;
}

std::vector<Outcome> ReadOutcomes(const std::string& text) {
    std::vector<Outcome> outcomes;
    std::istringstream lines(text);
    Outcome outcome;
    // The verdict is read as a number first, since a stream cannot read the enum. The loop ends
    // when no complete line is left.
    for (int verdict = 0; lines >> verdict >> outcome.secondsAfterLastDrop >> outcome.tangled;) {
        outcome.verdict = static_cast<Level::VictoryState>(verdict);
        outcomes.push_back(outcome);
    }
    return outcomes;
}

/// Returns whether every run holds.
bool PrintReport(const std::vector<Run>& runs, bool careless) {
    bool allHold = true;
    std::vector<Outcome> all;
    for (const Run& run : runs) {
        const auto won = std::ranges::count_if(run.outcomes, &Outcome::Won);
        const auto tangled = std::ranges::count_if(run.outcomes, &Outcome::tangled);
        // Needs at least one outcome in the run; the command line sees to that by asking for one
        // trial or more.
        const double share = static_cast<double>(won) / static_cast<double>(run.outcomes.size());
        const auto undecided = std::ranges::count(run.outcomes, Level::VictoryState::CantDecide, &Outcome::verdict);
        // A single tangled or undecided trial makes a run weak, whatever its share of wins.
        if (tangled + undecided > 0 || (careless ? share > LUCKY_SHARE : share < WEAK_SHARE)) {
            fmt::print("weak: {}: {} won, {} undecided and {} tangled in {} trials\n", run.Name(), won, undecided,
                       tangled, run.outcomes.size());
            allHold = false;
        }
        all.insert(all.end(), run.outcomes.begin(), run.outcomes.end());
    }

    std::ranges::sort(all, {}, &Outcome::secondsAfterLastDrop);
    // Picks from the sorted times by rank. Of 80 outcomes, 50 % gives index 79 * 50 / 100 = 39, 99
    // % gives 78 and 100 % the last, 79. Undecided trials are among them. `all` must not be empty,
    // or the index would wrap around.
    const auto within = [&](std::size_t percent) { return all[(all.size() - 1) * percent / 100].secondsAfterLastDrop; };
    fmt::print("from the last drop to the verdict: half within {:.2f} s, 99 % within {:.2f} s, all within {:.2f} s\n",
               within(50), within(99), within(100));
    fmt::print("undecided {}, tangled {}\n",
               std::ranges::count(all, Level::VictoryState::CantDecide, &Outcome::verdict),
               std::ranges::count_if(all, &Outcome::tangled));
    fmt::print("won {} of {}\n", std::ranges::count_if(all, &Outcome::Won), all.size());
    return allHold;
}

}  // namespace

// Takes the percentages from the constants that the report uses, so that the help follows when
// they change.
std::string VerifyReportHelp() {
    return fmt::format(
        "A level is weak when a right solution wins less than {:.0f} % of its trials (careless play: more than {:.0f} "
        "%),\n"
        "or when a trial ends undecided or tangled:\n"
        "  undecided  the pieces never came to rest after the last drop, so the game gave no verdict\n"
        "  tangled    at the end, a piece lay folded over itself, or partly inside another\n"
        "The exit status is 0 only when no level is weak.",
        WEAK_SHARE * 100.0, LUCKY_SHARE * 100.0);
}

// When a job fails, `RunJobs` throws and no report is printed.
bool Verify(const Workshop& workshop, Style style, int trials) {
    std::vector<Run> runs;
    for (const LevelId& id : workshop.levels) {
        runs.push_back({id, false});
        if (id.IsMirroredInPlay()) runs.push_back({id, true});
    }

    RunJobs(
        static_cast<int>(runs.size()), workshop.jobs,
        [&](int index) { return PlayTrials(workshop, runs[static_cast<std::size_t>(index)], style, trials); },
        [&](int index, const std::string& text) {
            // Runs in the parent. What a child writes to its own copy of `runs` would be lost,
            // hence the way through text.
            runs[static_cast<std::size_t>(index)].outcomes = ReadOutcomes(text);
        });
    return PrintReport(runs, style.solution == Style::Solution::Careless);
}

}  // namespace LevelTool
