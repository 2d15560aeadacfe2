/*
 * Finds new levels by drawing proposals from recipes and playing them. Each job takes one level
 * and draws until a proposal is new and passes every exam, then returns it as text; the parent
 * alone writes files and keeps the set of puzzles taken. Jobs of one round cannot see each other's
 * finds, so a level whose puzzle was taken meanwhile goes into another round with the larger set.
 * Levels for which nothing was written are gathered and reported at the end, after the successes.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "Commands.h"
#include "Jobs.h"
#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Records.h"
#include "game/authoring/Recipe.h"
#include "game/levels/LevelFile.h"

namespace LevelTool {

using namespace tarnwick::ZUB;
using namespace tarnwick::ZUB::Authoring;
using Levels::LevelPlan;

namespace {

// Attempts count every draw, also those that give no plan or a known puzzle; candidates count only
// the proposals that are played. Whichever limit is reached first ends the search.
constexpr int MAX_ATTEMPTS = 600;
constexpr int MAX_CANDIDATES = 200;

/// One part of the examination that a proposal must pass.
struct Exam {
    Style style;
    int trials = 1;
    // For careless play a miss is a win, for the other styles it is a trial not won.
    int allowedMisses = 0;
};

/// The hardest come first, to turn a weak proposal down cheaply.
std::vector<Exam> Exams(int trials) {
    using enum Style::Solution;
    // With 40 trials: 40 with 2 misses allowed, 40 with 4, 40 with none, 20 careless ones with
    // none, and 2 with none. The last pair is one plain and one mirrored trial. With 0 trials each
    // exam is passed unplayed.
    return {{{Intended, 0.5f}, trials, trials / 20},
            {{Any, 0.3f}, trials, trials / 10},
            {{Intended, 0.3f}, trials, 0},
            {{Careless}, trials / 2, 0},
            {{Intended}, std::min(trials, 2), 0}};
}

// The exam is a copy, since its style is turned over for every second trial. Playing stops as soon
// as the misses exceed the allowance.
bool Passes(Playtest& playtest, Exam exam, Engine::RandomGenerator& random) {
    const bool shouldWin = exam.style.solution != Style::Solution::Careless;
    int misses = 0;
    for (int trial = 0; trial < exam.trials && misses <= exam.allowedMisses; ++trial) {
        exam.style.mirrored = trial % 2 == 1;
        const Outcome outcome = playtest.Trial(exam.style, random);
        // A tangled or undecided trial fails the exam at once, however many misses are allowed.
        if (outcome.tangled || outcome.verdict == Level::VictoryState::CantDecide) return false;
        if (outcome.Won() != shouldWin) ++misses;
    }
    return misses <= exam.allowedMisses;
}

/// Empty when no proposal passes.
std::string FindLevel(const Workshop& workshop, LevelId id, const Recipe& recipe, std::set<std::string> taken,
                      int trials) {
    const auto shapes = Engine::Assets::LoadAll<Data::PieceData>(Levels::SHAPE_FOLDER);
    Engine::RandomGenerator random = workshop.RandomFor(id);
    for (int attempt = 0, candidates = 0; attempt < MAX_ATTEMPTS && candidates < MAX_CANDIDATES; ++attempt) {
        const std::optional<LevelPlan> plan = recipe.Propose(shapes, random);
        // The key is inserted even if the proposal then fails, so that the same puzzle is not
        // examined twice. `taken` is this job's own copy.
        if (!plan || !taken.insert(PuzzleKey(*plan)).second) continue;

        ++candidates;
        Playtest playtest(id, *plan, workshop.step);
        // Stops at the first exam failed. The trials draw from the same generator as the
        // proposals, so a change to the exams also changes which proposals come later.
        if (std::ranges::all_of(Exams(trials), [&](const Exam& exam) { return Passes(playtest, exam, random); })) {
            return FormatLevel(*plan);
        }
    }
    return {};
}

/// Relative to the working folder when it is inside it.
std::string Shown(const std::filesystem::path& file) {
    // From `/work`, `/work/out/a` is shown as `out/a`, while `/tmp/a` would begin with `..` and is
    // shown in full.
    const std::filesystem::path relative = file.lexically_proximate(std::filesystem::current_path());
    return relative.empty() || *relative.begin() == ".." ? file.string() : relative.string();
}

// Levels about to be replaced are left out, so their present puzzles do not count as taken.
std::set<std::string> PuzzlesBesides(const std::vector<LevelId>& replaced) {
    std::set<std::string> keys;
    for (const Engine::AssetFile& file : Engine::Assets::ListFiles(Levels::LEVEL_FOLDER)) {
        const std::string name = file.path.stem();
        if (std::ranges::count(replaced, name, &LevelId::Name) == 0)
            keys.insert(PuzzleKey(Levels::LoadLevelPlan(name)));
    }
    return keys;
}

}  // namespace

void Propose(const Workshop& workshop, const std::filesystem::path& recipes, const std::filesystem::path& folder,
             int trials) {
    const auto text = Engine::Files::Read(recipes);
    if (!text) throw Engine::FileError("Cannot read " + recipes.string());
    const auto recipeOf = Engine::FromJson<std::map<std::string, Recipe>>(*text);

    std::vector<LevelId> open = workshop.levels;
    std::erase_if(open, [&](const LevelId& id) { return !recipeOf.contains(id.Name()); });
    if (open.empty()) throw Engine::ArgumentError("None of these levels has a recipe");
    std::set<std::string> taken = PuzzlesBesides(open);
    std::vector<std::string> failed;
    std::vector<std::filesystem::path> written;

    // Two jobs may hit on the same puzzle; the later one goes round again.
    while (!open.empty()) {
        // Empties `open`, which `keep` fills again with the levels for the next round.
        const std::vector<LevelId> round = std::exchange(open, {});
        // A fixed copy for the jobs: `taken` grows while they run, and what a job sees must not
        // depend on which others have ended.
        const std::set<std::string> takenBefore = taken;
        const auto find = [&](int index) {
            const LevelId id = round[static_cast<std::size_t>(index)];
            return FindLevel(workshop, id, recipeOf.at(id.Name()), takenBefore, trials);
        };
        const auto keep = [&](int index, const std::string& level) {
            const LevelId id = round[static_cast<std::size_t>(index)];
            // An empty text means that the search gave up. It must not reach `ParseLevel`, and it
            // goes to `failed` below, without another round.
            if (!level.empty() && !taken.insert(PuzzleKey(Levels::ParseLevel(level))).second) {
                open.push_back(id);
            } else if (const auto file = folder / (id.Name() + Levels::LEVEL_EXTENSION);
                       level.empty() || !Engine::Files::Write(file, level)) {
                failed.push_back(id.Name());
            } else {
                written.push_back(file);
            }
        };
        RunJobs(static_cast<int>(round.size()), workshop.jobs, find, keep);
    }
    std::ranges::sort(written);
    for (const std::filesystem::path& file : written) fmt::print("wrote {}\n", Shown(file));
    if (!failed.empty()) throw Engine::Error(fmt::format("No new level was written for {}", fmt::join(failed, ", ")));
}

}  // namespace LevelTool
