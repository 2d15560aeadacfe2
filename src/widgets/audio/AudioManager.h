#pragma once

#include <map>
#include <optional>
#include <vector>

#include "foundation/core/SingletonBehaviour.h"
#include "mobile/ads/AdType.h"
#include "widgets/audio/AudioEventsData.h"
#include "widgets/audio/AudioSourcePool.h"
#include "widgets/audio/SoundEvent.h"

namespace Kestrune::Audio {

/// Plays named sound events on pooled sources, with delays, fades, limits and a rising pitch for quick repeats.
///
///     AudioManager::Play(GameSounds::Coin);
///     auto engine = AudioManager::Play(GameSounds::Engine, car->GetTransform(), true);
///     AudioManager::Stop(GameSounds::Engine, engine);
///     AudioManager::PlayNumber(m_SoundNumber);
///
/// The static calls go to the scene's manager; without one they do nothing and answer false. A source belongs to its
/// sound only until that ends. Times are scaled seconds. The manager mutes the main volume during a full-screen ad, and
/// pauses everything while the application has no focus.
class AudioManager : public Core::Singletons::SingletonBehaviour<AudioManager> {
public:
    /// Early, so that other components can play as they are created.
    static constexpr int CREATION_ORDER = -200;
    static constexpr float TIME_TO_FADE_IN = 0.f;
    static constexpr float TIME_TO_FADE_OUT = 0.25f;
    static constexpr float DELAY = 0.f;
    static constexpr const char* MAIN_AUDIO_MIXER_VOLUME = "MainVolume";
    static constexpr const char* AMBIENCE_AUDIO_MIXER_VOLUME = "AmbienceVolume";
    static constexpr const char* NONE_SOUND_ENUM = "None";

    static void Describe(Engine::Fields<AudioManager>& fields);

    /// Returns the source, or false when nothing plays. A loop first fades out the event's other sounds.
    static Engine::Ref<Engine::AudioSource> Play(const SoundEvent& e, bool loop = false,
                                                 std::optional<float> pitch = {},
                                                 std::optional<float> customVolume = {},
                                                 float timeToFadeIn = TIME_TO_FADE_IN, float delay = DELAY);
    /// From that object's place. The sound ends with the object, and a loop leaves the others alone.
    static Engine::Ref<Engine::AudioSource> Play(const SoundEvent& e, Engine::Ref<Engine::Transform> sourcePos,
                                                 bool loop = false, std::optional<float> pitch = {},
                                                 std::optional<float> customVolume = {},
                                                 float timeToFadeIn = TIME_TO_FADE_IN, float delay = DELAY);
    /// From the play, its delay included, until the sound ends or is told to stop.
    static bool IsPlaying(const SoundEvent& e);
    /// The member with that value of the enum that an `AudioEnumAttribute` marks; false when there is no such enum.
    static SoundEvent IntToMainEnum(int i);
    /// Plays that member once. A number of 0 or less stands for silence.
    static void PlayNumber(int number) {
        if (number > 0) Play(IntToMainEnum(number));
    }

    /// A fade of 0 stops within the call.
    static void Stop(const SoundEvent& e, float timeToFadeOut = TIME_TO_FADE_OUT);
    static void Stop(const SoundEvent& e, Engine::Ref<Engine::AudioSource> customSource,
                     float timeToFadeOut = TIME_TO_FADE_OUT);
    static void StopSoundsOnTransform(Engine::Ref<Engine::Transform> targetTransform);
    static void StopSoundsType(SoundType soundType, float timeToFadeOut = TIME_TO_FADE_OUT);

    /// Disabling fades out what plays and refuses new plays. A type's switch cannot be moved while all is disabled.
    static void SetAudioEnabled(bool enabled);
    static void SetAudioEnabled(bool enabled, SoundType soundType);
    static bool IsAudioEnable();
    /// Raises `OutOfRangeError` for a value that is no type.
    static bool IsAudioEnable(SoundType soundType);

    /// 0 to 1 stands for -80 to +20 dB, so 0.8 leaves the sound as it is. `VolumeOn` comes back to this level.
    static void SetVolume(float value);
    static void VolumeOn();
    static void VolumeOff();
    static void AmbienceVolumeOn();
    static void AmbienceVolumeOff();

    /// Pauses everything, and both types with it; resuming ends every pause. New plays are refused meanwhile.
    static void AudioPaused(bool pause);
    static void AudioPause() { AudioPaused(true); }
    static void AudioUnpause() { AudioPaused(false); }
    /// These do nothing while everything is paused.
    static void Pause(const SoundEvent& e) { PauseSound(e, true); }
    static void Unpause(const SoundEvent& e) { PauseSound(e, false); }
    static void Pause(SoundType soundType) { PauseSoundsType(soundType, true); }
    static void Unpause(SoundType soundType) { PauseSoundsType(soundType, false); }
    static void Pause(Engine::Ref<Engine::AudioSource> customSource);
    static void Unpause(Engine::Ref<Engine::AudioSource> customSource);
    static bool IsAudioPause();
    /// Raises `OutOfRangeError` for a value that is no type.
    static bool IsAudioPause(SoundType soundType);

    /// For scenes to bind. It plays at pitch 1, whatever the event's own.
    void PlayEvent(std::string eventName);
    void StopEvent(std::string eventName);

    /// For `AudioTransformLinker`.
    void OnDestroyTransform(const Engine::Transform& destroyedTransform);

private:
    struct PlayOptions {
        bool loop = false;
        std::optional<float> pitch;
        std::optional<float> customVolume;
        float timeToFadeIn = TIME_TO_FADE_IN;
        float delay = DELAY;
        Engine::Ref<Engine::Transform> customSource;
    };

    /// A sound in play. No two share a source.
    struct SoundData {
        SoundEvent Event;
        SoundType Type;
        Engine::Ref<Engine::AudioSource> Source;
        bool Positional;
        Engine::RoutineHandle Routine;
    };

    struct AutoPitchData {
        float CurrentPitch;
        double Timestamp;
    };

    struct Switches {
        bool active = true;
        bool paused = false;
    };

    using Filter = Engine::FunctionRef<bool(const SoundData&)>;

    static void PauseSound(const SoundEvent& e, bool pause);
    static void PauseSoundsType(SoundType soundType, bool pause);

    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnAdStatusChanged(MobileToolkit::Ads::AdType type, MobileToolkit::Ads::AdStatus status);
    void FindAudioEnumType();

    Engine::Ref<Engine::AudioSource> _PlayEvent(const SoundEvent& e, PlayOptions options);
    bool CanPlaySound(const SoundEvent& e, const AudioData& data);
    float NextAutoPitch(const SoundEvent& e, const AudioData& data, float basePitch);
    /// The options hold the pitch and the volume by now.
    Engine::Routine Co_Play(SoundData sound, AudioData::ClipList clips, PlayOptions options);
    Engine::Routine Co_FadeOut(SoundData sound, float timeToFadeOut);
    void _StopEvent(const SoundEvent& e, float timeToFadeOut);
    void StopWhere(Filter filter, float timeToFadeOut);
    void Finish(const SoundData& sound);
    void PauseWhere(Filter filter, bool pause);

    /// Null for a value that is no type.
    Switches* FindSwitches(SoundType soundType);
    const Switches& GetSwitches(SoundType soundType);
    Engine::Ref<Engine::AudioMixerGroup> GroupOf(SoundType soundType) const;

    Engine::Ref<AudioEventsData> m_AudioEventFile;
    int m_InitialSourceCount = 4;
    Engine::Ref<Engine::AudioMixerGroup> m_MainAudioMixer;
    Engine::Ref<Engine::AudioMixerGroup> m_AmbienceAudioMixer;
    Engine::Ref<Engine::AudioMixerGroup> m_SoundEffectAudioMixer;

    const std::type_info* m_MainAudioEnumType = nullptr;
    AudioSourcePool m_Sources;
    std::vector<SoundData> m_BeingPlayedSourcesData;  ///< Oldest first.
    std::map<std::string, AutoPitchData> m_AutoPitchInfo;
    Switches m_Audio;
    Switches m_SoundEffectAudio;
    Switches m_AmbienceAudio;
    float m_SavedMainMixerVolume = 0.f;  ///< Decibels.
    float m_SavedAmbienceMixerVolume = 0.f;
};

}  // namespace Kestrune::Audio
