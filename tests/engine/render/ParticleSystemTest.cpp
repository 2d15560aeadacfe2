#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

using namespace Engine;
using namespace Testing;

namespace {

class Particles : public EngineTest {
protected:
    ParticleSystem& Load(std::string_view fields) {
        LoadObjects(fmt::format(R"([{{"name": "Effect", "position": [270, 480],
                                      "components": {{"ParticleSystem": {{"overlay": true, {}}}}}}}])",
                                fields));
        return Get<ParticleSystem>("Effect");
    }
};

TEST_F(Particles, BurstsFlyAndTheCallbackComesOnceAfterTheLastIsGone) {
    ParticleSystem& system = Load(R"("stopAction": "Callback", "settings": {"duration": 0.5, "lifetime": [1, 1],
        "bursts": [{"count": 3}, {"time": 0.25, "count": 2}], "spread": 0, "speed": [400, 400], "size": [20, 20], "colors": ["#ff0000"]})");
    int stops = 0;
    const Subscription subscription = system.OnStopped.SubscribeScoped([&] { ++stops; });
    Step();
    EXPECT_EQ(system.ParticleCount(), 3);
    RunFor(0.5);
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_THAT(PixelAt({270, 680}), IsColor(Color::Red()));
    RunFor(0.6);
    EXPECT_EQ(stops, 0);
    RunFor(1.0);
    EXPECT_EQ(stops, 1);

    Object("Effect").SetActive(false);
    Object("Effect").SetActive(true);
    RunFor(2.0);
    EXPECT_EQ(stops, 2) << "a pooled effect plays again";
}

TEST_F(Particles, ALoopEmitsAtItsRateUpToTheLimitUntilStopped) {
    const std::uint32_t expectedDraw = RandomGenerator(Random()).Next();
    ParticleSystem& system = Load(R"("stopAction": "Destroy", "settings": {"duration": 0.3, "loop": true, "rate": 25,
                                      "lifetime": [9, 9], "maxParticles": 60})");
    RunFor(2.0);
    EXPECT_NEAR(system.ParticleCount(), 50, 1);
    RunFor(2.0);
    EXPECT_EQ(system.ParticleCount(), 60);
    EXPECT_EQ(Random().Next(), expectedDraw);

    system.Stop();
    system.Clear();
    Step();
    EXPECT_FALSE(Scene::FindObject("Effect"));
}

}  // namespace
