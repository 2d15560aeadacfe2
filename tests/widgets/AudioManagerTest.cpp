/*
 * Plays generated 400 Hz tones through the audio manager and judges it by the recorded mix: the
 * peak gives the volume, the frequency gives the pitch, and the clip names tell what was played.
 * The fixture starts the runtime, registers the enum that names the events, writes the event file
 * and loads a manager with three sources. Most tests then alternate between a request and a short
 * recording. A recording moves the clock on, which the times in the tests allow for.
 */
#include <algorithm>

#include "engine/input/Input.h"
#include "foundation/cheats/Cheat.h"
#include "support/SoundRecorder.h"
#include "widgets/WidgetTest.h"
#include "widgets/audio/AudioEnumAttribute.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::Audio {

using namespace Engine;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Sounds { None, Hum, Wind, Pair, Rising, Mixed, Old, Empty, Broken, Preset, Unlisted };
enum class DemoSounds { None, Other };

class AudioManagerTest : public Widgets::WidgetTest {
protected:
    void SetUp() override {
        Start();
        // The names follow the order of the enumerators, so that each value gets its own name.
        // Unlisted is a valid member here but has no entry in the event file.
        Registry::Current().AddEnum<Sounds>(
            {"None", "Hum", "Wind", "Pair", "Rising", "Mixed", "Old", "Empty", "Broken", "Preset", "Unlisted"});
        // Both clips have the same pitch and differ in length, so a measured frequency divided by
        // 400 is the pitch factor in use.
        WriteAsset("test/long.wav", Testing::ToneWav(400.f, 2.f));
        WriteAsset("test/short.wav", Testing::ToneWav(400.f, 0.2f));
        WriteAsset(
            "test/Far.json",
            R"({"components": {"AudioSource": {"priority": 7, "placement": {"spatialBlend": 1, "maxDistance": 90}}}})");
        WriteAsset("test/Events.json", R"({"type": "AudioEventsData", "m_Events": {
            "Hum": {"Clips": ["test/long"]},
            "Wind": {"Clips": ["test/long"], "SoundType": "Ambience", "Pitch": 1.5},
            "Pair": {"Clips": ["test/short"], "MaxSoundCount": 2},
            "Rising": {"Clips": ["test/long"], "AutoPitchEnabled": true, "PitchIncrement": 0.5, "MaxPitch": 2},
            "Mixed": {"Clips": ["test/long", "test/short"]},
            "Old": {"Clip": "test/short"}, "Empty": {}, "Broken": {"Clips": [null]},
            "Preset": {"Clips": ["test/long"], "Preset3D": "@test/Far"}}})");
        m_Recorder.emplace();
        LoadManager();
    }

    void TearDown() override {
        // The recorder is made after Start and goes before the base class tears down, which is why
        // it is held in an optional.
        m_Recorder.reset();
        WidgetTest::TearDown();
    }

    void LoadManager() {
        LoadObjects(R"([{"name": "Manager", "template": "demo-assets/audio/AudioManager",
                         "components": {"AudioManager": {"m_AudioEventFile": "test/Events", "m_InitialSourceCount": 3}}},
                        {"name": "Car", "position": [5, 0, 0]}])");
    }

    /// The next tenth of a second, after the mix has settled.
    Testing::SoundRecorder::Recording Listen() {
        Step(3);
        // Drops what was recorded up to now, so that the result covers only the tenth of a second
        // that follows.
        m_Recorder->Take();
        RunFor(0.1);
        return m_Recorder->Take();
    }
    float Level() { return Listen().Peak(); }

    std::optional<Testing::SoundRecorder> m_Recorder;
};

constexpr float SILENT = 0.001f;

TEST_F(AudioManagerTest, ASoundWaitsFadesInAndFadesOut) {
    AudioManager::Play(Sounds::Hum, true);
    const float full = Level();
    ASSERT_GT(full, 0.1f);
    AudioManager::Stop(Sounds::Hum, 0.f);

    // The last three arguments are the volume, the fade-in time and the delay. The sound is silent
    // for 0.5 s and then rises to 0.8 over 1.5 s.
    AudioManager::Play(Sounds::Hum, true, {}, 0.8f, 1.5f, 0.5f);
    EXPECT_LT(Level(), SILENT);
    RunFor(0.95);
    // With the time spent in two recordings, the clock is now about 0.75 s into the rise, which is
    // half of it: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(Level() / full, 0.4f, 0.04f);
    RunFor(3.0);
    EXPECT_NEAR(Level() / full, 0.8f, 0.02f);

    AudioManager::Stop(Sounds::Hum, 1.f);
    // The sound no longer counts as playing once its fade-out begins, though it can still be heard
    // for the next second.
    EXPECT_FALSE(AudioManager::IsPlaying(Sounds::Hum));
    RunFor(0.45);
    EXPECT_NEAR(Level() / full, 0.4f, 0.04f);
    RunFor(0.5);
    EXPECT_LT(Level(), SILENT);
}

TEST_F(AudioManagerTest, TheLimitRefusesSoundsUntilOneEndsAndSourcesAreReused) {
    AudioManager::Play(Sounds::Pair);
    const float single = Level();
    RunFor(0.3);
    // The event allows two sounds at once, so the third request returns an empty reference. Two
    // equal tones started together add up to twice the single level.
    for (const bool accepted : {true, true, false})
        EXPECT_EQ(static_cast<bool>(AudioManager::Play(Sounds::Pair)), accepted);
    EXPECT_NEAR(Level() / single, 2.f, 0.1f);
    RunFor(0.3);
    EXPECT_TRUE(AudioManager::Play(Sounds::Pair));
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    for (int i = 0; i < 3; ++i) AudioManager::Play(Sounds::Hum);
    // One Pair and three Hum need four sources where the manager began with three. The fourth is
    // added with a warning, while the refusal by the limit above gave none.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Not enough sources available")));
    EXPECT_EQ(Object("Manager").GetComponents<AudioSource>().size(), 4u);
}

TEST_F(AudioManagerTest, AShortSoundThatEndsLeavesAnOlderLongOneStoppable) {
    // At half pitch the 2 s clip lasts 4 s and sounds at 200 Hz. The next one at pitch 8 is over
    // after 0.25 s, and its end must not take the older sound out of the manager's books.
    const Ref<AudioSource> slow = AudioManager::Play(Sounds::Hum, false, 0.5f);
    AudioManager::Play(Sounds::Hum, false, 8.f);
    RunFor(0.5);
    EXPECT_NEAR(Listen().Frequency(), 200.f, 12.f);
    AudioManager::Stop(Sounds::Hum, slow, 0.f);
    EXPECT_LT(Level(), SILENT);

    RunFor(4.0);
    std::set<AudioSource*> sources;
    // Four sounds at the same time need four different sources. A source that was handed back
    // twice would show up here as a smaller set.
    for (int i = 0; i < 4; ++i) sources.insert(AudioManager::Play(Sounds::Hum).Get());
    EXPECT_EQ(sources.size(), 4u);
}

TEST_F(AudioManagerTest, QuickRepeatsClimbInPitchAndAGapStartsAgain) {
    // Each quick repeat adds 0.5 to the pitch, up to 2. The first play already has one increment,
    // 400 * 1.5 = 600, then come 800 and, at the limit, 800 again. The gap of 3 s brings the pitch
    // back to 400.
    for (const auto& [gap, frequency] :
         {std::pair{0.0, 600.f}, {0.8, 800.f}, {0.3, 800.f}, {3.0, 400.f}, {0.3, 600.f}}) {
        RunFor(gap);
        AudioManager::Play(Sounds::Rising);
        EXPECT_NEAR(Listen().Frequency(), frequency, 12.f);
        AudioManager::Stop(Sounds::Rising, 0.f);
    }

    AudioManager::Play(Sounds::Wind);
    EXPECT_NEAR(Listen().Frequency(), 600.f, 12.f);
    AudioManager::Instance()->StopEvent("Wind");
    RunFor(0.3);
    // Started by its name the event sounds at 400 Hz, so the Pitch of 1.5 from the event file
    // applies to Play but not to this call.
    AudioManager::Instance()->PlayEvent("Wind");
    EXPECT_NEAR(Listen().Frequency(), 400.f, 12.f);
}

TEST_F(AudioManagerTest, EveryKindOfPauseHoldsASoundWhereItIs) {
    const Ref<AudioSource> source = AudioManager::Play(Sounds::Hum);
    const std::pair<std::function<void()>, std::function<void()>> ways[] = {
        {AudioManager::AudioPause, AudioManager::AudioUnpause},
        {[] { AudioManager::Pause(Sounds::Hum); }, [] { AudioManager::Unpause(Sounds::Hum); }},
        {[] { AudioManager::Pause(SoundType::SoundEffect); }, [] { AudioManager::Unpause(SoundType::SoundEffect); }},
        {[&] { AudioManager::Pause(source); }, [&] { AudioManager::Unpause(source); }},
        {[] { Input::Inject(InputEvents::Focus{false}); }, [] { Input::Inject(InputEvents::Focus{true}); }},
    };
    for (const auto& [pause, resume] : ways) {
        pause();
        // Longer than the 2 s clip, which does not loop: a sound that ran on unheard would be over
        // by the time it is resumed.
        RunFor(3.0);
        EXPECT_LT(Level(), SILENT);
        resume();
        EXPECT_GT(Level(), 0.1f);
    }
}

TEST_F(AudioManagerTest, TheGlobalPauseOverrulesTheOthersAndHoldsDelayedSounds) {
    const Ref<AudioSource> delayed = AudioManager::Play(Sounds::Hum, false, {}, {}, 0.f, 0.2f);
    // A paused type refuses new sounds as well as holding those that play.
    AudioManager::Pause(SoundType::Ambience);
    EXPECT_FALSE(AudioManager::Play(Sounds::Wind));
    AudioManager::AudioPause();
    // The delay of 0.2 s would run out within this time, yet nothing may be heard. The three
    // narrower calls below must not lift the global pause either.
    RunFor(0.5);
    AudioManager::Unpause(delayed);
    AudioManager::Unpause(Sounds::Hum);
    AudioManager::Unpause(SoundType::SoundEffect);
    EXPECT_FALSE(AudioManager::Play(Sounds::Hum));
    EXPECT_LT(Level(), SILENT);

    AudioManager::AudioUnpause();
    EXPECT_GT(Level(), 0.1f);
    // Ending the global pause also clears the pause of the single type that was set before it.
    EXPECT_FALSE(AudioManager::IsAudioPause(SoundType::Ambience));
    EXPECT_THROW(AudioManager::IsAudioPause(SoundType{5}), OutOfRangeError);
}

TEST_F(AudioManagerTest, SwitchesStopAndRefuseTheirSounds) {
    AudioManager::Play(Sounds::Hum, true);
    AudioManager::Play(Sounds::Wind, true);
    AudioManager::SetAudioEnabled(false, SoundType::SoundEffect);
    EXPECT_FALSE(AudioManager::Play(Sounds::Hum));
    RunFor(0.3);
    // Only Wind is left, at 400 * 1.5 = 600 Hz.
    EXPECT_NEAR(Listen().Frequency(), 600.f, 12.f);

    AudioManager::SetAudioEnabled(false);
    // Made while everything is switched off, this does not turn the type back on, as the last
    // check shows. The silence at the end also shows that sounds stopped by a switch do not
    // resume.
    AudioManager::SetAudioEnabled(true, SoundType::SoundEffect);
    EXPECT_FALSE(AudioManager::Play(Sounds::Wind));
    RunFor(0.3);
    AudioManager::SetAudioEnabled(true);
    EXPECT_LT(Level(), SILENT);
    EXPECT_FALSE(AudioManager::IsAudioEnable(SoundType::SoundEffect));
}

TEST_F(AudioManagerTest, AFullScreenAdMutesTheMixUntilItCloses) {
    Testing::AnswerConsent();
    StartServices();
    LoadManager();
    WaitForAd(AdType::RewardedVideo);
    AudioManager::Play(Sounds::Wind, true);
    const float full = Level();
    // A drop of 6 dB is a factor of 10^(-6/20), about 0.5, which is the ratio expected below. A
    // banner leaves it alone, and after the full-screen ad the mix returns to this volume and not
    // to the full one.
    AudioManager::SetVolume(0.74f);  // -6 dB.
    MobileToolkit::Ads::AdManager::ShowAd(AdType::Banner);
    EXPECT_NEAR(Level() / full, 0.5f, 0.02f);

    MobileToolkit::Ads::AdManager::ShowAd(AdType::RewardedVideo);
    ASSERT_TRUE(RunUntil(Testing::IsAdOnScreen));
    EXPECT_LT(Level(), SILENT);
    CloseAd();
    RunFor(0.5);
    EXPECT_NEAR(Level() / full, 0.5f, 0.02f);
}

TEST_F(AudioManagerTest, TheCheatMutesOnlyTheAmbience) {
    const auto cheats = Registry::Current().All<Cheats::Cheat>();
    const auto cheat = std::ranges::find(cheats, "Enable ambience sounds",
                                         [](const auto& entry) { return entry.Attribute().DisplayName(); });
    ASSERT_NE(cheat, cheats.end());
    AudioManager::Play(Sounds::Hum, true);
    AudioManager::Play(Sounds::Wind, true);
    cheat->Trigger(false);
    EXPECT_NEAR(Listen().Frequency(), 400.f, 12.f);
    // With Hum gone, silence proves that Wind is muted and was not merely drowned out.
    AudioManager::Stop(Sounds::Hum, 0.f);
    EXPECT_LT(Level(), SILENT);
    // Wind is heard again without a new Play, so the cheat mutes a sound and does not stop it.
    cheat->Trigger(true);
    EXPECT_GT(Level(), 0.05f);
}

TEST_F(AudioManagerTest, APositionalSoundComesFromItsObjectAndEndsWithIt) {
    Transform& car = Object("Car").GetTransform();
    const Ref<AudioSource> first = AudioManager::Play(Sounds::Hum, car, true);
    const Vec2 loudness = Listen().Loudness();
    // The car stands at x = 5, to the right, so the second channel must be clearly the louder one.
    EXPECT_GT(loudness.y, loudness.x * 2.f);

    AudioManager::StopSoundsOnTransform(car);
    RunFor(0.3);
    // The stopped sound's source is used again and takes its priority and distance from the
    // preset.
    EXPECT_EQ(AudioManager::Play(Sounds::Preset, car, true), first);
    EXPECT_EQ(first->Priority(), 7);
    EXPECT_EQ(first->Placement().maxDistance, 90.f);

    const Ref<AudioSource> second = AudioManager::Play(Sounds::Hum, car, true);
    AudioManager::Play(Sounds::Hum, true);
    RunFor(0.1);
    EXPECT_LT(second->Volume(), 1.f);
    AudioManager::Stop(Sounds::Hum, 0.f);

    // Hum was stopped just before, so the looping Preset on the car is the sound that must end
    // with its object.
    Destroy(car.Object());
    EXPECT_LT(Level(), SILENT);
    EXPECT_FALSE(AudioManager::IsPlaying(Sounds::Preset));
    RunFor(0.3);
}

TEST_F(AudioManagerTest, BadRequestsPlayNothingAndSayWhy) {
    Object("Car").SetActive(false);
    EXPECT_FALSE(AudioManager::Play(Sounds::Hum, Object("Car").GetTransform()));
    EXPECT_FALSE(AudioManager::Play(Sounds::Hum, Ref<Transform>()));
    // None and Empty are refused without a message. Only Unlisted adds an error, which the exact
    // lists below confirm.
    for (const Sounds sound : {Sounds::None, Sounds::Empty, Sounds::Unlisted}) EXPECT_FALSE(AudioManager::Play(sound));
    AudioManager::Play(Sounds::Broken);
    EXPECT_FALSE(AudioManager::IsPlaying(Sounds::Broken));
    // An event with the old single Clip field still plays, but with a warning.
    EXPECT_TRUE(AudioManager::Play(Sounds::Old));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("on an inactive"), HasSubstr("Clip field is deprecated")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("null transform"), HasSubstr("with name Unlisted"),
                                          HasSubstr("Broken clips: Element 0")));

    LoadObjects("[]");
    // Without a manager in the scene the calls return empty results and do not throw.
    EXPECT_FALSE(AudioManager::Play(Sounds::Hum));
    EXPECT_FALSE(AudioManager::IntToMainEnum(1));
}

TEST_F(AudioManagerTest, NumbersNameMembersOfTheGamesEnumBeforeTheDemosAndClipsVary) {
    // Registering the enum's names in SetUp is not enough: a number has no meaning until an enum
    // carries the attribute.
    EXPECT_FALSE(AudioManager::IntToMainEnum(1));
    Registry::Current().Add(AudioEnumAttribute::On<DemoSounds>(AudioEnumAttribute::RUNNER_MODULE));
    Registry::Current().Add(AudioEnumAttribute::On<DemoSounds>(AudioEnumAttribute::DEMO_MODULE));
    Registry::Current().Add(AudioEnumAttribute::On<Sounds>());
    LoadManager();
    for (int i = 0; i < 20; ++i) {
        // The number 5 is Mixed in Sounds, while DemoSounds ends at 1, so a result shows that the
        // game's enum wins although it was added last. Twenty plays make it very unlikely that a
        // random choice misses one of the two clips.
        AudioManager::Play(AudioManager::IntToMainEnum(5));
        AudioManager::Stop(Sounds::Mixed, 0.f);
    }
    EXPECT_THAT(m_Recorder->Take().clips, testing::IsSupersetOf({"long", "short"}));
}

}  // namespace

}  // namespace Kestrune::Audio
