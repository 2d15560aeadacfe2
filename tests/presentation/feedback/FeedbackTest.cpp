/*
 * Plays sounds and haptics through a running engine and checks what comes out. The sound fixture
 * writes two tones and a table, then records the output, so its tests compare pitch and loudness
 * as well as clip names. The haptics test repeats the same three calls while support and switches
 * change.
 */
#include "engine/audio/AudioSource.h"
#include "presentation/PresentationTest.h"
#include "presentation/feedback/HapticsEngine.h"
#include "presentation/feedback/HapticsManager.h"
#include "presentation/feedback/SoundEngine.h"
#include "support/SoundRecorder.h"

namespace {

using namespace Engine;
using Kestrune::Haptics::HapticsManager;
using Wendle::Haptics::HapticsEngine;
using Wendle::Sound::SoundEngine;

// None plays nothing; the other values are one above their table entry, so Low (1) reads entry 0
// and High (2) entry 1. Missing (3) asks for entry 2, which the two-entry table lacks.
enum class Sounds { None, Low, High, Missing };

class SoundEngineTest : public Testing::PresentationTest {
protected:
    void SetUp() override {
        Start();
        Registry::Current().AddEnum<Sounds>({"None", "Low", "High", "Missing"});
        WriteAsset("low.wav", Testing::ToneWav(300.f, 0.5f));
        WriteAsset("high.wav", Testing::ToneWav(900.f, 0.5f));
        WriteAsset("Table.json", R"({"type": "SoundEventEnumerator",
                                     "m_GameSounds": [{"Clip": "low"}, {"Clip": "high", "DefaultVolumeScale": 0.5}]})");
        LoadObjects(R"([{"name": "Sound", "components": {"SoundEngine": {"m_EventEnumerator": "Table"}}}])");
        m_Recorder.emplace();
    }

    Testing::SoundRecorder::Recording Listen(double seconds) {
        RunFor(seconds);
        return m_Recorder->Take();
    }

    std::optional<Testing::SoundRecorder> m_Recorder;
};

TEST_F(SoundEngineTest, EventsPlayTheirClipsAtTheirVolumesAndOverlap) {
    SoundEngine::PlayEvent(Sounds::High);
    const auto once = Listen(0.5);
    EXPECT_NEAR(once.Frequency(), 900.f, 10.f);
    // Lets any tail of the first clip run out, so it can't add to the next peak.
    Listen(0.1);

    SoundEngine::PlayEvent(Sounds::High);
    SoundEngine::PlayEvent(Sounds::High, 1.f);
    SoundEngine::PlayEvent(Sounds::None);
    // The table's 0.5 plus the explicit 1.0, which replaces the table's scale, makes 1.5; one
    // event gave 0.5, hence the ratio of 3.
    EXPECT_NEAR(Listen(0.5).Peak() / once.Peak(), 3.f, 0.05f);

    EXPECT_THROW(SoundEngine::PlayEvent(Sounds::Missing), OutOfRangeError);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("[Sound Engine] Trying to access out of bounds event with name Missing"));
}

TEST_F(SoundEngineTest, TheSwitchAndTheLocksEachSilenceIt) {
    SoundEngine::EnableSound(false);
    // With sound off the call returns before the range check, so even Missing doesn't throw.
    SoundEngine::PlayEvent(Sounds::Missing);
    EXPECT_FALSE(SoundEngine::PlayDedicatedEvent(Sounds::Low));
    SoundEngine::EnableSound(true);

    SoundEngine::PlayEvent(Sounds::Low);
    // Locks go by name and aren't counted: one removal undoes both adds of "ad", and "call" alone
    // keeps the sound muted.
    for (const char* name : {"ad", "ad", "call"}) SoundEngine::AddMuteLock(name);
    SoundEngine::RemoveMuteLock("ad");
    SoundEngine::PlayEvent(Sounds::High);
    // Low started before the locks and runs on silently; High was requested under a lock and
    // doesn't start.
    const auto muted = Listen(0.1);
    EXPECT_EQ(muted.Peak(), 0.f);
    EXPECT_THAT(muted.clips, testing::ElementsAre("low"));

    SoundEngine::RemoveMuteLock("call");
    EXPECT_GT(Listen(0.1).Peak(), 0.1f);
}

TEST_F(SoundEngineTest, ADedicatedSourceLivesUntilItHasEnded) {
    const Ref<AudioSource> source = SoundEngine::PlayDedicatedEvent(Sounds::High);
    EXPECT_EQ(source->Volume(), 0.5f);
    source->Pause();
    // The wait is twice the clip's length, so this shows that a paused source doesn't count as
    // ended.
    RunFor(1.0);
    ASSERT_TRUE(source);
    source->Unpause();
    RunFor(0.6);
    EXPECT_FALSE(source);
}

using HapticsSwitchTest = Testing::PresentationTest;

TEST_F(HapticsSwitchTest, OnlyTheManagerFallsBackToAPlainVibration) {
    struct Felt {
        std::vector<HapticType> played;
        int vibrations = 0;
    } felt;
    const auto played = Haptics::OnPlayed.SubscribeScoped([&](HapticType type) { felt.played.push_back(type); });
    const auto vibrated = Haptics::OnVibrated.SubscribeScoped([&](float) { ++felt.vibrations; });
    LoadObjects(R"([{"components": {"HapticsManager": {}}}])");
    // Without support the manager turns Success into one vibration, while HapticsEngine does
    // nothing. The exchange empties the record for the next round.
    const auto tryAll = [&] {
        HapticsEngine::LightImpact();
        HapticsManager::Instance()->Haptics(HapticType::Success);
        HapticsManager::Instance()->Haptics(HapticType::None);
        return std::exchange(felt, {});
    };

    const Felt supported = tryAll();
    EXPECT_THAT(supported.played, testing::ElementsAre(HapticType::LightImpact, HapticType::Success));
    EXPECT_EQ(supported.vibrations, 0);
    Haptics::SimulateSupport(false);
    const Felt unsupported = tryAll();
    EXPECT_THAT(unsupported.played, testing::IsEmpty());
    EXPECT_EQ(unsupported.vibrations, 1);
    // Support returns first, so that the silence below can be put down to the two switches.
    Haptics::SimulateSupport(true);
    HapticsEngine::EnableHaptics(false);
    HapticsManager::SetHapticsEnabled(false);
    const Felt switchedOff = tryAll();
    EXPECT_THAT(switchedOff.played, testing::IsEmpty());
    EXPECT_EQ(switchedOff.vibrations, 0);
}

}  // namespace
