/*
 * Runs over the game's shipped assets as a whole instead of testing behaviour. One test asks for
 * the faults of all assets and expects none. The other reads the samples of each sound and checks
 * its peak, both ends and its length.
 */
#include <algorithm>
#include <cstdlib>

#include "debug/cheats/Register.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "game/Register.h"
#include "support/AssetCheck.h"
#include "support/EngineTest.h"

namespace {

struct GameAssets : Testing::EngineTest {
    GameAssets() : EngineTest(tarnwick::ZUB::Modules()) {}
};

TEST_F(GameAssets, AllLoad) {
    Kestrune::Cheats::RegisterInGame(Engine::Registry::Current());
    EXPECT_THAT(Testing::AssetFaults(true), testing::IsEmpty());
}

TEST_F(GameAssets, EverySoundIsShortUnclippedAndSilentAtBothEnds) {
    const auto sounds = Engine::Assets::LoadAll<Engine::AudioClip>("game/sounds");
    ASSERT_EQ(sounds.size(), 11u);
    for (const Engine::Ref<Engine::AudioClip>& sound : sounds) {
        const std::span<const std::int16_t> samples = sound->Samples();
        ASSERT_FALSE(samples.empty());
        // The projection only decides which sample is the largest. The sample itself is returned
        // with its sign, so its absolute value is taken again below.
        const auto loudest = std::ranges::max(samples, {}, [](std::int16_t sample) { return std::abs(sample); });
        // A sample at full scale has been cut off; one far from zero at an end is heard as a click.
        EXPECT_LT(std::abs(loudest), 32000) << sound->Name();
        EXPECT_LT(std::abs(samples.front()), 300) << sound->Name();
        EXPECT_LT(std::abs(samples.back()), 300) << sound->Name();
        EXPECT_LE(sound->Length(), 1.5f) << sound->Name();
    }
}

}  // namespace
