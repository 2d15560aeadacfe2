/*
 * Composes short sounds from notes and writes each one as a WAV file into the asset folder.
 * Compose fills one map, first with the game's sounds and then with the demos' sounds, and main
 * encodes the entries one by one. A map key doubles as the file's path below the assets folder,
 * without its extension. Nothing is rendered ahead of time by hand, so a changed note reaches the
 * assets when the program runs again.
 */
#include <cstdlib>
#include <map>

#include "Sound.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"

namespace MakeSounds {

namespace {

const Timbre BUBBLE = {{1.0, 1.0}, {2.0, 0.12}};
const Timbre WOOD = {{1.0, 1.0}, {4.0, 0.3}, {9.2, 0.05}};
const Timbre BELL = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.16}, {4.2, 0.07}};
const Timbre REED = {{1.0, 1.0}, {2.0, 0.4}, {3.0, 0.22}};

// Keeps the order of the steps, which AddRun then plays one after the other. Steps count from
// middle C: {12, 16, 19} gives the C, E and G of the octave above it.
std::vector<double> Scale(std::initializer_list<int> steps) {
    std::vector<double> pitches;
    for (const int step : steps) pitches.push_back(Semitone(step));
    return pitches;
}

/// By asset name. All tunes are in C major, so that sounds which overlap agree.
using Sounds = std::map<std::string, Sound>;

// The map creates an empty sound at the first use of a name, and its references stay valid while
// others are added. Using a name twice would layer more notes onto the same sound, not replace it.
void ComposeGame(Sounds& sounds) {
    const auto game = [&](const std::string& name) -> Sound& { return sounds["game/sounds/" + name]; };

    // The second note starts at 0.035 s, halfway through the first, so the two blend into one
    // click that rises.
    game("PieceRotation")
        .Add(WOOD, {.length = 0.07, .pitch = Semitone(12), .gain = 0.6})
        .Add(BUBBLE, {.start = 0.035, .length = 0.12, .pitch = Semitone(14), .endPitch = Semitone(19)});
    game("PiecePickup")
        .Add(BUBBLE, {.length = 0.24, .pitch = 220.0, .endPitch = Semitone(12), .glide = 0.09, .wobble = 0.05});
    game("ButtonBubble").Add(BUBBLE, {.length = 0.1, .pitch = 380.0, .endPitch = Semitone(19), .glide = 0.05});
    game("ButtonFail").AddRun(REED, {.length = 0.14}, 0.09, Scale({-3, -7}));
    // The wood notes start at 0, 0.085, 0.17 and 0.255 s. The bells begin at 0.36 s, only 0.012 s
    // apart, so they are heard as one strummed chord; the last runs from 0.396 to 1.296 s.
    game("Win")
        .AddRun(WOOD, {.length = 0.35}, 0.085, Scale({7, 12, 16, 19}))
        .AddRun(BELL, {.start = 0.36, .length = 0.9, .gain = 0.45}, 0.012, Scale({12, 16, 19, 24}));
    // The reed starts at 0.3 s, where a third wood note would have come, and sinks for 0.4 of its
    // 0.6 s.
    game("Lose")
        .AddRun(WOOD, {.length = 0.3}, 0.15, Scale({9, 5}))
        .Add(REED, {.start = 0.3,
                    .length = 0.6,
                    .pitch = Semitone(2),
                    .endPitch = Semitone(-3),
                    .glide = 0.4,
                    .gain = 0.7,
                    .wobble = 0.02});
    game("GiftTick").AddRun(WOOD, {.length = 0.22}, 0.05, Scale({19, 24}));
    game("GiftOpen")
        .Add(BUBBLE, {.length = 0.16, .pitch = 160.0, .endPitch = Semitone(16), .glide = 0.08})
        .AddRun(BELL, {.start = 0.08, .length = 0.6, .gain = 0.4}, 0.055, Scale({16, 19, 21, 24, 28, 31}));
    game("KeyPickup").AddRun(BELL, {.length = 0.5}, 0.07, Scale({24, 31, 28}));
    game("LockOpen")
        .Add(WOOD, {.length = 0.05, .pitch = Semitone(7)})
        .Add(WOOD, {.start = 0.06, .length = 0.08, .pitch = Semitone(0)})
        .Add(BELL, {.start = 0.06, .length = 0.25, .pitch = Semitone(26), .gain = 0.35});
    game("LockComplete")
        .Add(WOOD, {.length = 0.18, .pitch = Semitone(0), .endPitch = Semitone(-12)})
        .AddRun(BELL, {.start = 0.09, .length = 0.7, .gain = 0.55}, 0.07, Scale({7, 14, 19, 24}));
}

void ComposeDemos(Sounds& sounds) {
    const auto demo = [&](const std::string& name) -> Sound& { return sounds["demo-assets/audio/" + name]; };

    demo("chime").AddRun(BELL, {.length = 0.9}, 0.09, Scale({12, 16, 19}));
    demo("tick").Add(WOOD, {.length = 0.05, .pitch = Semitone(12)});
    demo("coin").AddRun(BELL, {.length = 0.22}, 0.05, Scale({23, 28}));
    // Each pop rises by one octave: the low one glides from step -5 to step 7.
    for (const auto& [name, step] : {std::pair{"pop-low", 7}, {"pop-middle", 12}, {"pop-high", 16}}) {
        demo(name).Add(BUBBLE, {.length = 0.18, .pitch = Semitone(step - 12), .endPitch = Semitone(step)});
    }

    // A loop is as long as its notes, so the last one must end on the bar.
    demo("pulse").AddRun(WOOD, {.length = 0.25}, 0.25, Scale({-5, 0, 0, 0}));
    // Eight notes of 0.25 s last 2 s, two rounds of the pulse, so the loops stay in step.
    demo("tune-rising").AddRun(REED, {.length = 0.25}, 0.25, Scale({0, 4, 7, 9, 12, 9, 7, 4}));
    demo("tune-falling").AddRun(REED, {.length = 0.25}, 0.25, Scale({16, 12, 9, 7, 4, 7, 9, 12}));
    // Both layers end at 8 s: four low notes of 2 s, and 14 bells of which the last starts at 6.5
    // s and lasts 1.5 s. One more bell would make the loop longer than its bass.
    demo("ambience")
        .AddRun(BUBBLE, {.length = 2.0, .wobble = 0.002}, 2.0, Scale({-12, -15, -7, -5}))
        .AddRun(BELL, {.length = 1.5, .gain = 0.35}, 0.5, Scale({4, 7, 12, 7, 4, 9, 12, 9, 5, 9, 12, 16, 14, 11}));

    sounds["demo-assets/coins/shower"].AddRun(BELL, {.length = 0.3}, 0.045, Scale({19, 28, 24, 31, 28, 36}));
    sounds["demo-assets/coins/clink"].AddRun(BELL, {.length = 0.14}, 0.03, Scale({28, 33}));
    sounds["demo-assets/wheel/peg"].Add(
        WOOD, {.length = 0.045, .pitch = Semitone(21), .endPitch = Semitone(14), .glide = 0.02});
}

Sounds Compose() {
    Sounds sounds;
    ComposeGame(sounds);
    ComposeDemos(sounds);
    return sounds;
}

}  // namespace

}  // namespace MakeSounds

/// Writes every sound of the project into the asset folder.
int main() {
    const std::filesystem::path assets = Engine::Application::InstallFolder() / "assets";
    // The first write that fails ends the program with an error; files written before it stay.
    for (const auto& [name, sound] : MakeSounds::Compose()) {
        if (!Engine::Files::Write(assets / (name + ".wav"), sound.EncodeWav())) return EXIT_FAILURE;
    }
}
