/*
 * Fills a headless runtime with a fixed scene and reports the time, draw calls and allocations of
 * one frame. A single lambda steps, renders and finishes a frame, and each measurement uses it.
 * The draw calls are read after the timing, when many such frames have been rendered.
 */
#include "Goals.h"
#include "engine/assets/Template.h"
#include "engine/core/Json.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Transform.h"

namespace Bench {

namespace {

using namespace Engine;

/// Each covers the screen once.
constexpr const char* BACKDROP = R"({"children": [
    {"position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 9.6}}},
    {"components": {"SpriteRenderer": {"size": [10.8, 19.2], "color": "$night"}}},
    {"components": {"SpriteRenderer": {"sprite": "ui/round", "size": [10.8, 19.2], "color": "#ffffff20"}}},
    {"components": {"ParticleSystem": {"sortingOrder": 2, "settings": {"bursts": [{"count": 300}], "lifetime": [1e6, 1e6],
        "speed": [0, 0], "radius": 5, "spin": [90, 90], "sprites": ["art/confetti-strip", "art/confetti-dot"]}}}}]})";
constexpr const char* SPRITE = R"({"scale": [0.3, 0.3], "components": {"SpriteRenderer": {"sprite": "art/star"}}})";
constexpr const char* MESH = R"({"rotation": [0, 0, 10], "scale": [2, 2],
    "components": {"MeshFilter": {"mesh": "meshes/quad"}, "MeshRenderer": {"sortingOrder": 1}}})";

// Parses the template once and places copies by sines of their index, so each run gets the same
// picture. Positions stay within 4 units sideways and 8 up or down, inside the backdrop of 10.8 by
// 19.2. Index 0 lands on the origin, which keeps the single backdrop centred.
void Scatter(const char* json, int count) {
    const auto original = Template::FromJson(ParseJson(json), "bench");
    for (int i = 0; i < count; ++i) {
        Instantiate(original->Root())
            ->GetTransform()
            .SetPosition({std::sin(i * 1.3f) * 4.f, std::sin(i * 0.37f) * 8.f, 0.f});
    }
}

}  // namespace

void MeasureDrawing() {
    Runtime& runtime = StartRuntime();
    Scatter(BACKDROP, 1);
    Scatter(SPRITE, 100);
    Scatter(MESH, 20);
    const auto frame = [&] {
        runtime.Step(1.0 / 60.0);
        Graphics::RenderFrame();
        Graphics::Finish();
    };
    // Work that happens only in the first frames must not count, above all for the goal of no
    // allocations.
    for (int i = 0; i < 5; ++i) frame();

    Report("Two backdrops, 100 sprites, 20 meshes, 300 particles", Seconds(frame) * 1e3, 16.6, "ms");
    Report("Draw calls in that frame", Graphics::DrawCallCount(), 3, "");
    Report("Allocations in that frame", static_cast<double>(Allocations(frame)), 0, "");
}

}  // namespace Bench
