/*
 * Runs random input through the demos that Names lists, one test for each, until the engine clock
 * reaches the duration. The body expects nothing itself; advancing time is left to the monkey,
 * which gets Step as its callback.
 */
#include <algorithm>

#include "debug/demos/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"
#include "support/Monkey.h"

namespace {

class RandomInput : public Testing::EngineTest, public testing::WithParamInterface<std::string> {
protected:
    RandomInput() : EngineTest(Kestrune::Demos::Modules()) {}
};

TEST_P(RandomInput, LogsNoErrorInTheDemo) {
    // The short run is about 60 frames, 4 seconds at 15 a second; the long one is about 9000.
    const double duration = Testing::IsLongAbuse() ? 300.0 : 4.0;
    // Long frames, because a step of the fluid is slow on the software renderer.
    m_FrameTime = Testing::IsLongAbuse() ? 1.0 / 30.0 : 1.0 / 15.0;
    Engine::Scene::Load("demos/" + GetParam());
    Testing::Monkey monkey(1, [this] { Step(); });
    while (Engine::Time::Now() < duration) {
        monkey.Act();
        if (monkey.OneIn(200)) Engine::Graphics::RenderFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Demos, RandomInput, testing::ValuesIn(Kestrune::Demos::Names()), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, so draw-line becomes
    // draw_line.
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
