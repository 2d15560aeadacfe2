/*
 * Plays the last level to just before its end and then draws that full board in one skin after
 * another, to find the most draw calls and the slowest frame. Both loops feed one maximum for the
 * calls, while only the second takes times. A plain step advances the runtime, and a drawn step
 * also renders the frame and finishes it.
 */
#include <algorithm>

#include "Goals.h"
#include "engine/render/Graphics.h"
#include "game/Register.h"
#include "game/authoring/Playtest.h"
#include "game/data/DataManager.h"
#include "game/levels/LevelFile.h"

namespace Bench {

using namespace Engine;
using namespace tarnwick::ZUB;

void MeasureScreens() {
    Runtime& runtime = StartRuntime(Modules());
    const auto step = [&] { runtime.Step(1.0 / 60.0); };
    const auto drawnStep = [&] {
        step();
        Graphics::RenderFrame();
        Graphics::Finish();
    };

    int mostCalls = 0;
    const Authoring::LevelId last{Data::DataManager::LEVEL_MAX};
    const Levels::LevelPlan plan = Levels::LoadLevelPlan(last.Name());
    Authoring::Playtest playtest(last, plan, step);
    playtest.Start(false);
    Authoring::AutoPlayer player([&] {
        drawnStep();
        mostCalls = std::max(mostCalls, Graphics::DrawCallCount());
    });
    // All but the last piece, so that the well is full and the level goes on.
    const std::vector<Authoring::Move> moves = Authoring::IntendedMoves(plan);
    for (const Authoring::Move& move : std::span(moves).first(moves.size() - 1)) {
        player.Make(move);
        // 80 steps of 1/60 second give each move about 1.33 seconds. They are not drawn, so they
        // add nothing to mostCalls.
        for (int frame = 0; frame < 80; ++frame) step();
    }

    double slowest = 0.0;
    std::string slowestSkin;
    for (int index = 0; index < Data::DataManager::SkinCount(); ++index) {
        const std::string& skin = Data::DataManager::GetSkinByIndex(index)->Name();
        Data::DataManager::PlayerData().EquipPalette(skin);
        const double seconds = Seconds(drawnStep);
        if (seconds > slowest) slowest = seconds, slowestSkin = skin;
        mostCalls = std::max(mostCalls, Graphics::DrawCallCount());
    }
    Report("Draw calls in a frame of the last level, in any skin", mostCalls, 25, "");
    // Seconds become milliseconds here, against a limit of 1000 / 60, about 16.67.
    Report("That frame at 540x960, played and drawn", slowest * 1e3, 1e3 / 60.0, "ms",
           "in " + slowestSkin + ", the slowest skin");
}

}  // namespace Bench
