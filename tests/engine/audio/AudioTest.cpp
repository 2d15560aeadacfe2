/*
 * Plays a short tone through audio components and measures what comes out. Creating a
 * `SoundRecorder` gives a test a device whose output it can read. `LoadSource` then builds a
 * listener and a source, and `Listen` returns a stretch of steady sound to be judged by its
 * frequency, peak or loudness. Levels are mostly compared as ratios with an earlier recording, so
 * the tests do not depend on the absolute volume.
 */
#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/SoundRecorder.h"

namespace {

using namespace Engine;
using Testing::SoundRecorder;

class AudioTest : public Testing::EngineTest {
protected:
    // `fields` is pasted into the JSON after the clip and a comma, so it must hold at least one
    // member.
    AudioSource& LoadSource(const std::string& fields = R"("loop": true, "playOnEnable": true)") {
        // The clip has to be on disk before the scene that names it is loaded.
        WriteAsset("tone.wav", Testing::ToneWav(440.f, 0.5f));
        LoadObjects(R"([{"name": "Ears", "components": {"AudioListener": {}}},
                        {"name": "Source", "components": {"AudioSource": {"clip": "tone", )" +
                    fields + "}}}]");
        return Get<AudioSource>("Source");
    }

    /// A quarter of a second, once the last change has settled.
    SoundRecorder::Recording Listen(SoundRecorder& recorder) {
        Step(2);
        // Drops everything recorded up to now, including the frames in which the last change took
        // effect.
        recorder.Take();
        RunFor(0.25);
        return recorder.Take();
    }

    void ExpectPausesAndPitchToSetTheLength() {
        // At pitch 2 the half-second tone lasts a quarter of a second.
        AudioSource& source = LoadSource(R"("pitch": 2)");
        // Game time stands still, yet the sound must go on, as it follows real time.
        Time::SetScale(0.f);
        source.Play();
        RunFor(0.1);
        source.Pause();
        // Far longer than the whole tone, so a pause that let time run on would end it here.
        RunFor(2.0);
        EXPECT_TRUE(source.IsPlaying());
        // 0.1 seconds at pitch 2 cover 0.2 seconds of the clip.
        EXPECT_NEAR(source.Position(), 0.2f, 0.05f);

        // 0.3 seconds of the clip are left, which take 0.15 at this pitch: still playing after
        // 0.1, finished after 0.2.
        source.Unpause();
        RunFor(0.1);
        EXPECT_TRUE(source.IsPlaying());
        RunFor(0.1);
        EXPECT_FALSE(source.IsPlaying());
    }
};

TEST_F(AudioTest, WithoutADeviceASoundLastsAsLongAsItWould) {
    ExpectPausesAndPitchToSetTheLength();
}

TEST_F(AudioTest, OnADeviceAPausedSoundHasNotFinished) {
    // Not used by name, but the device is there as long as this object lives.
    SoundRecorder recorder;
    ExpectPausesAndPitchToSetTheLength();
}

TEST_F(AudioTest, ALoopIsHeardAtItsPitchAndVolumeUntilItsObjectIsSwitchedOff) {
    SoundRecorder recorder;
    AudioSource& source = LoadSource();
    // More than two lengths of the tone, so anything heard afterwards comes from the loop.
    RunFor(1.2);
    const auto plain = Listen(recorder);
    EXPECT_NEAR(plain.Frequency(), 440.f, 8.f);
    EXPECT_GT(plain.Peak(), 0.1f);

    source.SetPitch(1.5f);
    source.SetVolume(0.5f);
    const auto changed = Listen(recorder);
    // 440 * 1.5 = 660.
    EXPECT_NEAR(changed.Frequency(), 660.f, 8.f);
    EXPECT_NEAR(changed.Loudness().x / plain.Loudness().x, 0.5f, 0.02f);

    source.Object().SetActive(false);
    EXPECT_EQ(Listen(recorder).Peak(), 0.f);
    // Playing on an inactive object does nothing but log a warning.
    source.Play();
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(AudioTest, OneShotsOverlap) {
    SoundRecorder recorder;
    AudioSource& source = LoadSource(R"("loop": true)");
    source.PlayOneShot(source.Clip());
    const float one = Listen(recorder).Peak();
    // The source is set to loop, but a one-shot must not be, or this would never come true.
    ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 0.5));

    source.PlayOneShot(source.Clip());
    source.PlayOneShot(source.Clip(), 0.5f);
    // Both start in the same frame and so in phase, and their peaks add up: 1 + 0.5.
    EXPECT_NEAR(Listen(recorder).Peak() / one, 1.5f, 0.03f);
}

TEST_F(AudioTest, MixerLevelsAddUpThroughTheGroups) {
    SoundRecorder recorder;
    WriteAsset("Mixer.json", R"({"type": "AudioMixer", "parameters": {"Main": 0, "Ambience": 0}})");
    WriteAsset("All.json", R"({"type": "AudioMixerGroup", "mixer": "Mixer", "exposedVolume": "Main"})");
    WriteAsset("Rain.json",
               R"({"type": "AudioMixerGroup", "mixer": "Mixer", "exposedVolume": "Ambience", "parent": "All"})");
    // The source plays into "Rain", whose parent is "All", so both parameters of the mixer act on
    // it.
    AudioMixer& mixer = *LoadSource(R"("loop": true, "playOnEnable": true, "output": "Rain")").Output()->Mixer();
    const float full = Listen(recorder).Peak();

    mixer.SetFloat("Main", 12.f);
    mixer.SetFloat("Ambience", -6.f);
    // 12 - 6 = 6 decibels, a factor of 10^(6/20), about 2.
    EXPECT_NEAR(Listen(recorder).Peak() / full, 2.f, 0.03f);
    mixer.SetFloat("Main", -80.f);
    // The lowest level gives true silence, not merely a very quiet tone.
    EXPECT_EQ(Listen(recorder).Peak(), 0.f);
    EXPECT_FALSE(mixer.SetFloat("Unknown", 0.f));
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    SoundRecorder recorder;
    Transform& place = LoadSource(R"("loop": true, "playOnEnable": true,
        "placement": {"spatialBlend": 1, "rolloff": "Custom", "minDistance": 0, "maxDistance": 20})")
                           .GetTransform();
    place.SetPosition({10.f, 0.f, 0.f});
    const Vec2 near = Listen(recorder).Loudness();
    // The source is to the right of the listener, and y is the right channel.
    EXPECT_GT(near.y, 3.f * near.x);

    place.SetPosition({15.f, 0.f, 0.f});
    Object("Ears").GetTransform().SetEulerAngles({0.f, 180.f, 0.f});
    // The listener has turned round, so the sound is now on the left. The level falls evenly to
    // zero at 20: 1 - 10/20 = 0.5 before and 1 - 15/20 = 0.25 now, half as much.
    EXPECT_NEAR(Listen(recorder).Loudness().x / near.y, 0.5f, 0.02f);

    // Just beyond `maxDistance`.
    place.SetPosition({0.f, 21.f, 0.f});
    EXPECT_EQ(Listen(recorder).Peak(), 0.f);
}

TEST_F(AudioTest, AnImportantSoundIsHeardWhenTheChannelsAreTaken) {
    SoundRecorder recorder;
    AudioSource& source = LoadSource(R"("priority": 0)");
    const auto crowd = Spawn<AudioSource>();
    // Five times as many sounds as there are channels, at volume 0, so they compete for channels
    // but add nothing to the recording.
    for (int i = 0; i < 5 * Voice::MAX_CHANNELS; ++i) crowd->PlayOneShot(source.Clip(), 0.f);
    // The crowd gets its channels before the important sound asks for one.
    Step();
    source.Play();
    EXPECT_GT(Listen(recorder).Peak(), 0.1f);
    // Sounds that lost or never had a channel still end on time.
    EXPECT_TRUE(RunUntil([&] { return !crowd->IsPlaying(); }, 0.5));
}

TEST_F(AudioTest, AMissingDeviceWarnsOnceAndADamagedFileIsNamedAndSilent) {
    // OpenAL Soft reads this variable when a device is opened, and a driver that does not exist
    // leaves it without one.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    SoundDevice::Open();
    LoadSource();
    // The loop plays through twice, which gives a repeated warning the chance to appear.
    RunFor(1.0);
    EXPECT_EQ(TakeWarnings().size(), 1u);

    // Thirty bytes are less than a plain WAV header of 44, so the file ends before any samples.
    WriteAsset("broken.wav", Testing::ToneWav(440.f, 0.1f).substr(0, 30));
    // Loading still yields a clip, only an empty one.
    EXPECT_TRUE(Assets::Load<AudioClip>("broken")->Samples().empty());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("broken.wav")));
}

}  // namespace
