/*
 * Measures play in the heaviest level: how long replacing it takes, and what its frames cost once
 * all pieces are down. It picks the level by weight, times the loading, then starts again and
 * plays the intended moves. The last measurements need that order, because they work on the pile
 * which the moves leave behind.
 */
#include <algorithm>

#include "Goals.h"
#include "engine/core/Time.h"
#include "engine/physics2d/World2D.h"
#include "game/Register.h"
#include "game/authoring/Playtest.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelTemplate.h"
#include "game/play/GameController.h"

namespace Bench {

using namespace Engine;
using namespace tarnwick::ZUB;
using Authoring::LevelId;

namespace {

/// Six frames at 60 Hz hold five physics steps.
constexpr int FRAMES = 6;

/// In cells: the placed pieces, and the offered ones with their ghosts.
int Weight(const LevelId& id) {
    // Offered pieces count twice because of their ghosts: 10 placed cells and five offered pieces
    // of four cells weigh 10 + 2 * 20 = 50.
    const Levels::LevelPlan plan = Levels::LoadLevelPlan(id.Name());
    std::size_t cells = 0;
    for (const auto& piece : plan.placed) cells += piece.Covers().Cells().size();
    for (const auto& piece : plan.Offered()) cells += 2 * piece.Covers().Cells().size();
    return static_cast<int>(cells);
}

}  // namespace

void MeasurePlay() {
    Runtime& runtime = StartRuntime(Modules());
    const auto step = [&] { runtime.Step(1.0 / 60.0); };
    // Reads the plan of each level to weigh it; of equally heavy ones the first wins.
    const LevelId largest = std::ranges::max(LevelId::All(), {}, Weight);
    const Levels::LevelPlan plan = Levels::LoadLevelPlan(largest.Name());
    Authoring::Playtest playtest(largest, plan, step);
    playtest.Start(false);

    GameController& controller = *Scene::FindComponent<GameController>();
    const double loading = Seconds([&] {
        // Reads the file again, although the plan is at hand, so that reading and parsing are part
        // of the time.
        const auto level = MakeLevelTemplate(Levels::LoadLevelPlan(largest.Name()), largest.Name());
        controller.LoadLevel(largest.number, largest.isChallenge, level->Root(), false);
        World2D::Get().Sync();
        step();
    });
    Report("Replacing the largest level, from its file to its first frame", loading * 1e3, 8, "ms", largest.Name());

    // Without a referee the level stays as it ends, and without sleep it keeps costing what it does while it settles.
    playtest.Start(false);
    Scene::FindComponent<GameController>()->SetEnabled(false);
    Authoring::AutoPlayer(step).Play(Authoring::IntendedMoves(plan));
    b2World& solver = *World2D::Get().Solver();
    solver.SetAllowSleeping(false);

    // Always six frames together, as a single frame may or may not hold a physics step, which
    // would make samples uneven.
    const auto frames = [&] {
        for (int frame = 0; frame < FRAMES; ++frame) step();
    };
    const auto bareSteps = [&] {
        for (int frame = 0; frame < FRAMES; ++frame) solver.Step(Time::FIXED_DELTA_TIME, 8, 3);
    };
    frames();
    Report("Allocations in six frames of it, every piece down", static_cast<double>(Allocations(frames)), 0, "");
    ReportRatio("Such a frame against one bare Box2D step, both awake", frames, bareSteps, 2);
}

}  // namespace Bench
