/*
 * Measures two procedural systems against baselines: digging in a large grid against a small one,
 * and a fluid step against the same number of simple shader dispatches. Make builds each component
 * from JSON in the shared headless runtime, and the returned lambdas or local ones drive it by
 * hand.
 */
#include "Goals.h"
#include "engine/assets/Template.h"
#include "engine/core/Json.h"
#include "engine/render/Graphics.h"
#include "procedural/Register.h"
#include "procedural/cubes/MarchingCubesGrid.h"
#include "procedural/fluid/NSFluids.h"

namespace Bench {

namespace {

using namespace Engine;
using Kestrune::MarchingCubes::MarchingCubesGrid;
using Kestrune::NavierStokesFluids::NSFluids;

template <class T>
T& Make(const std::string& components) {
    const auto original = Template::FromJson(ParseJson(R"({"components": {)" + components + "}}"), "bench");
    // The component belongs to the new scene object, so the reference outlives the template. It
    // must be among the given components, as the result is dereferenced at once.
    return *Instantiate(original->Root())->GetComponent<T>();
}

/// Takes the same bite out of a corner of a cube of that many cells, with the meshes and colliders that follow from it.
std::function<void()> Digging(int cells) {
    auto& grid = Make<MarchingCubesGrid>(fmt::format(
        R"("MarchingCubesGrid": {{"m_AutoInitialize": true, "m_Resolution": 1, "m_WorldSize": [{0}, {0}, {0}]}})",
        cells));
    // Shifts the place by half the cube, to (-16, -4, -4) for 32 cells and (-64, -52, -52) for
    // 128, so it keeps its distance from the corner.
    return [&grid, place = Vec3(0.f, 12.f, 12.f) - cells / 2.f] {
        grid.Dig(place, 4.f);
        grid.UpdateGrid();
    };
}

}  // namespace

void MeasureDigging() {
    StartRuntime({Kestrune::Procedural::Register});
    // The large cube has 64 times as many cells, yet may take only 1.5 times as long: the cost has
    // to follow the bite, not the grid.
    ReportRatio("A dig with its rebuild, 128 cells against 32", Digging(128), Digging(32), 1.5);
}

void MeasureFluid() {
    // Of one step: advection, force, and the projection's setup and finish; then the two solves.
    constexpr int VELOCITY_DISPATCHES = 4 + 40, PRESSURE_DISPATCHES = 40;

    Runtime& runtime = StartRuntime({Kestrune::Procedural::Register});
    auto& fluid =
        Make<NSFluids>(R"("NSFluids": {"m_ComputeShader": "shaders/fluid", "m_Shader": "shaders/fluid-dye"})");
    runtime.Step(1.0 / 60.0);
    const auto step = [&] {
        fluid.InjectDyeAt({});
        fluid.ManualUpdate();
        Graphics::Finish();
    };

    ComputeShader& bare = *Assets::Load<ComputeShader>("fixtures/four-taps");
    const NSFluids::Buffer buffers[2][2] = {{fluid.AllocateBuffer(2), fluid.AllocateBuffer(2)},
                                            {fluid.AllocateBuffer(1), fluid.AllocateBuffer(1)}};
    const auto bareDispatches = [&] {
        for (int i = 0; i < VELOCITY_DISPATCHES + PRESSURE_DISPATCHES; ++i) {
            const int kernel = i < VELOCITY_DISPATCHES ? 0 : 1;
            // The pair swaps roles with each dispatch: 0 reads the first buffer and writes the
            // second, 1 does the reverse. So no dispatch reads the texture it writes. Kernel 0
            // runs 44 times, then kernel 1 runs 40 times on its own pair.
            bare.SetTexture(kernel, "Source", *buffers[kernel][i % 2]);
            bare.SetTexture(kernel, "Result", *buffers[kernel][1 - i % 2]);
            bare.Dispatch(kernel, fluid.ThreadCountX(), fluid.ThreadCountY());
        }
        Graphics::Finish();
    };
    // Each side runs once untimed, which keeps first-use costs out of the ratio.
    step();
    bareDispatches();
    ReportRatio("A fluid step at 512, against as many bare four-tap dispatches", step, bareDispatches, 2.0);
}

}  // namespace Bench
