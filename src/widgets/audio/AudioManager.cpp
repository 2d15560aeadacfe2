/*
 * Plays sound events by name on pooled sources and lists those in play; limits, pauses and stops
 * all work from that list. Static calls go through Instance() and have no effect without one.
 * _PlayEvent checks the switches, takes a source, lists the sound and starts Co_Play, which at the
 * end of a sound that doesn't loop unlists it and returns the source. Stops pass through
 * StopWhere, which unlists the sounds and then fades or finishes them. Master and ambience volumes
 * act on mixer groups, apart from each source's own volume.
 */
#include "widgets/audio/AudioManager.h"

#include <algorithm>

#include "engine/app/Registry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/core/Debug.h"
#include "mobile/ads/AdManager.h"
#include "widgets/audio/AudioEnumAttribute.h"

namespace Kestrune::Audio {

using namespace Engine;

using namespace MobileToolkit::Ads;

namespace {

// A missing group, mixer or parameter reads as 0 decibels, which is an unchanged level and not
// silence.
float ReadLevel(Ref<AudioMixerGroup> group, const char* parameter) {
    return group && group->Mixer() ? group->Mixer()->GetFloat(parameter).value_or(0.f) : 0.f;
}

void WriteLevel(Ref<AudioMixerGroup> group, const char* parameter, float decibels) {
    if (group && group->Mixer()) group->Mixer()->SetFloat(parameter, decibels);
}

Ref<AudioClip> PickClip(const AudioData::ClipList& clips, const SoundEvent& e) {
    // Needs at least one clip, which _PlayEvent makes sure of. A null entry is reported but still
    // returned.
    const int index = clips.size() > 1 ? Random().Range(0, static_cast<int>(clips.size())) : 0;
    if (!clips[index]) Debug::LogErrorCat("[Sound] Null AudioClip reference in ", e.Name(), " clips: Element ", index);
    return clips[index];
}

}  // namespace

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Add("m_AudioEventFile", &AudioManager::m_AudioEventFile);
    fields.Add("m_InitialSourceCount", &AudioManager::m_InitialSourceCount);
    fields.Add("m_MainAudioMixer", &AudioManager::m_MainAudioMixer);
    fields.Add("m_AmbienceAudioMixer", &AudioManager::m_AmbienceAudioMixer);
    fields.Add("m_SoundEffectAudioMixer", &AudioManager::m_SoundEffectAudioMixer);
}

void AudioManager::OnCreate() {
    FindAudioEnumType();
    m_Sources.Fill(Object(), m_InitialSourceCount);
    // These are the levels that VolumeOn and AmbienceVolumeOn write back. They are read before the
    // ad event is subscribed, or an ad's silence could be saved as the normal level.
    m_SavedMainMixerVolume = ReadLevel(m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME);
    m_SavedAmbienceMixerVolume = ReadLevel(m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME);
    AdManager::OnAdStatusChanged.Subscribe(this, &AudioManager::OnAdStatusChanged);
}

void AudioManager::FindAudioEnumType() {
    m_MainAudioEnumType = AudioEnumAttribute::FindMarkedEnum();
}

SoundEvent AudioManager::IntToMainEnum(int i) {
    const auto self = Instance();
    return self && self->m_MainAudioEnumType ? SoundEvent(EnumName(*self->m_MainAudioEnumType, i)) : SoundEvent();
}

void AudioManager::OnApplicationFocus(bool focused) {
    AudioPaused(!focused);
}

void AudioManager::OnAdStatusChanged(AdType type, AdStatus status) {
    if (type != AdType::Interstitial && type != AdType::RewardedVideo) return;
    // Only the mixer level changes, so sounds run on unheard during the ad and come back at the
    // saved level.
    if (status == AdStatus::Show) VolumeOff();
    if (status == AdStatus::Hide) VolumeOn();
}

// Playing

Ref<AudioSource> AudioManager::Play(const SoundEvent& e, bool loop, std::optional<float> pitch,
                                    std::optional<float> customVolume, float timeToFadeIn, float delay) {
    const auto self = Instance();
    return self ? self->_PlayEvent(e, {loop, pitch, customVolume, timeToFadeIn, delay}) : nullptr;
}

Ref<AudioSource> AudioManager::Play(const SoundEvent& e, Ref<Transform> sourcePos, bool loop,
                                    std::optional<float> pitch, std::optional<float> customVolume, float timeToFadeIn,
                                    float delay) {
    // Turned away here because _PlayEvent takes a null host to mean a sound without a position.
    if (!sourcePos) {
        Debug::LogError("[AudioManager] Trying to start a 3D sound on a null transform");
        return {};
    }
    const auto self = Instance();
    return self ? self->_PlayEvent(e, {loop, pitch, customVolume, timeToFadeIn, delay, sourcePos}) : nullptr;
}

void AudioManager::PlayEvent(std::string eventName) {
    // The explicit pitch of 1 takes the place of the event's own Pitch, while its Volume still
    // applies.
    _PlayEvent(SoundEvent(std::move(eventName)), {.pitch = 1.f});
}

bool AudioManager::IsPlaying(const SoundEvent& e) {
    const auto self = Instance();
    return self && std::ranges::count(self->m_BeingPlayedSourcesData, e, &SoundData::Event) > 0;
}

Ref<AudioSource> AudioManager::_PlayEvent(const SoundEvent& e, PlayOptions options) {
    if (!m_Audio.active || m_Audio.paused || !Object().ActiveInHierarchy()) return {};
    const Ref<Transform> host = options.customSource;
    if (host && !host->Object().ActiveSelf()) {
        Debug::LogWarning("[AudioManager] Trying to start a sound on an inactive SceneObject. No sound will be played",
                          host);
        return {};
    }
    if (!e || e.Name() == NONE_SOUND_ENUM) return {};
    const AudioData* data = m_AudioEventFile->GetEvent(e.Name());
    if (!data || !CanPlaySound(e, *data)) return {};

    // A copy, so the deprecated clip can join the candidates without changing the asset.
    AudioData::ClipList clips = data->Clips;
    if (data->Clip) {
        Debug::LogWarning("[AudioManager] Use of the Clip field is deprecated. Consider using the Clips array instead");
        clips.push_back(data->Clip);
    }
    if (clips.empty()) return {};

    const SoundData sound{e, data->SoundType, host ? m_Sources.Take3D(*host, data->Preset3D) : m_Sources.Take2D(),
                          static_cast<bool>(host)};
    // A loop without a position replaces whatever plays of the same event. The new source was
    // taken above, before the old one goes back to the pool.
    if (options.loop && !host) _StopEvent(e, TIME_TO_FADE_OUT);
    options.customVolume = options.customVolume.value_or(data->Volume);
    options.pitch = options.pitch.value_or(data->Pitch);
    // The pitch chosen so far is only the base here; auto pitch may raise it.
    if (data->AutoPitchEnabled) options.pitch = NextAutoPitch(e, *data, *options.pitch);

    // Listed before its routine starts, since that may be over at once.
    m_BeingPlayedSourcesData.push_back(sound);
    const RoutineHandle routine = StartRoutine(Co_Play(sound, std::move(clips), options));
    // Looked up again, since the routine may already have unlisted the sound. The handle is what
    // lets StopWhere end the routine later.
    const auto listed = std::ranges::find(m_BeingPlayedSourcesData, sound.Source, &SoundData::Source);
    if (listed != m_BeingPlayedSourcesData.end()) listed->Routine = routine;
    return sound.Source;
}

bool AudioManager::CanPlaySound(const SoundEvent& e, const AudioData& data) {
    const Switches* type = FindSwitches(data.SoundType);
    if (type && (!type->active || type->paused)) return false;
    // With a limit of 4, a fifth play is refused while four are listed. Sounds still waiting out
    // their delay count, since they are listed at once; those fading out do not.
    return data.MaxSoundCount == 0 ||
           std::ranges::count(m_BeingPlayedSourcesData, e, &SoundData::Event) != data.MaxSoundCount;
}

float AudioManager::NextAutoPitch(const SoundEvent& e, const AudioData& data, float basePitch) {
    // A first play is entered as if one had just happened, so it is raised too. With the default
    // values, quick plays get 2, 3 and then 3 again, held by MaxPitch; a play more than 2 seconds
    // after the last gets 1.
    AutoPitchData& last = m_AutoPitchInfo.try_emplace(e.Name(), AutoPitchData{basePitch, Time::Now()}).first->second;
    const bool repeated = Time::Now() - last.Timestamp <= data.PitchResetDelay;
    last = {repeated ? std::min(last.CurrentPitch + data.PitchIncrement, data.MaxPitch) : basePitch, Time::Now()};
    return last.CurrentPitch;
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine AudioManager::Co_Play(SoundData sound, AudioData::ClipList clips, PlayOptions options) {
    if (options.delay > 0.f) co_await Seconds(options.delay);

    AudioSource& source = *sound.Source;
    source.Stop();
    source.SetClip(PickClip(clips, sound.Event));
    source.SetPitch(*options.pitch);
    source.SetLoop(options.loop);
    source.SetOutput(GroupOf(sound.Type));
    source.Play();
    // A pause may have begun during the delay.
    if (const Switches* type = FindSwitches(sound.Type); type && type->paused) source.Pause();

    // With a volume of 0.8 and a fade of 2 seconds, the level is 0.2 after half a second. A fade
    // time of 0 skips the loop and with it the division.
    for (float clock = 0.f; clock < options.timeToFadeIn;) {
        sound.Source->SetVolume(*options.customVolume * clock / options.timeToFadeIn);
        clock += Time::DeltaTime();
        co_await NextFrame();
    }
    sound.Source->SetVolume(*options.customVolume);
    // A loop stays listed with its source in use until something stops it.
    if (options.loop) co_return;

    while (sound.Source && sound.Source->IsPlaying()) co_await NextFrame();
    // Unlisted before the source goes back, so a source that is free again has no stale entry. The
    // source identifies the play, as one event may be listed several times.
    std::erase_if(m_BeingPlayedSourcesData, [&](const SoundData& listed) { return listed.Source == sound.Source; });
    Finish(sound);
}

// Stopping

void AudioManager::Stop(const SoundEvent& e, float timeToFadeOut) {
    if (const auto self = Instance()) self->_StopEvent(e, timeToFadeOut);
}

void AudioManager::Stop(const SoundEvent& e, Ref<AudioSource> customSource, float timeToFadeOut) {
    if (const auto self = Instance(); self && customSource) {
        self->StopWhere([&](const SoundData& sound) { return sound.Event == e && sound.Source == customSource; },
                        timeToFadeOut);
    }
}

void AudioManager::StopSoundsOnTransform(Ref<Transform> targetTransform) {
    if (const auto self = Instance(); self && targetTransform) {
        self->StopWhere(
            [&](const SoundData& sound) {
                // Compares the source's own transform, so sounds on child objects go on.
                return sound.Source && &sound.Source->GetTransform() == targetTransform.Get();
            },
            TIME_TO_FADE_OUT);
    }
}

void AudioManager::StopSoundsType(SoundType soundType, float timeToFadeOut) {
    if (const auto self = Instance()) {
        self->StopWhere([&](const SoundData& sound) { return sound.Type == soundType; }, timeToFadeOut);
    }
}

void AudioManager::StopEvent(std::string eventName) {
    _StopEvent(SoundEvent(std::move(eventName)), TIME_TO_FADE_OUT);
}

void AudioManager::OnDestroyTransform(const Transform& destroyedTransform) {
    m_Sources.Forget(destroyedTransform);
    // Also clears entries whose source is already gone. There is no fade, as that would need the
    // source for further frames.
    StopWhere(
        [&](const SoundData& sound) { return !sound.Source || &sound.Source->GetTransform() == &destroyedTransform; },
        0.f);
}

void AudioManager::_StopEvent(const SoundEvent& e, float timeToFadeOut) {
    StopWhere([&](const SoundData& sound) { return sound.Event == e; }, timeToFadeOut);
}

void AudioManager::StopWhere(Filter filter, float timeToFadeOut) {
    // The list is emptied first and the sounds to keep are put back in order, so the loop runs
    // over its own copy while the member changes.
    for (SoundData& sound : std::exchange(m_BeingPlayedSourcesData, {})) {
        if (!filter(sound)) {
            m_BeingPlayedSourcesData.push_back(std::move(sound));
            continue;
        }
        // Otherwise Co_Play would go on setting the volume against the fade, or finish the sound a
        // second time.
        sound.Routine.Stop();
        if (timeToFadeOut > 0.f && sound.Source && Object().ActiveInHierarchy()) {
            StartRoutine(Co_FadeOut(sound, timeToFadeOut));
        } else {
            Finish(sound);
        }
    }
}

Routine AudioManager::Co_FadeOut(SoundData sound, float timeToFadeOut) {
    // Starts from the present volume, so a sound stopped during its fade-in doesn't jump. From 0.8
    // over 2 seconds, 0.2 is left with half a second to go.
    const float base = sound.Source->Volume();
    for (float clock = timeToFadeOut; clock > 0.f && sound.Source;) {
        sound.Source->SetVolume(base * clock / timeToFadeOut);
        clock -= Time::DeltaTime();
        co_await NextFrame();
    }
    Finish(sound);
}

// Call it once for each sound, after it has left the list, because it gives the source back to the
// pool. The volume stays at 0 until Co_Play sets it for the next sound.
void AudioManager::Finish(const SoundData& sound) {
    if (!sound.Source) return;
    sound.Source->SetVolume(0.f);
    sound.Source->Stop();
    m_Sources.Return(sound.Source, sound.Positional);
}

// Switches and pauses

void AudioManager::SetAudioEnabled(bool enabled) {
    const auto self = Instance();
    if (!self || std::exchange(self->m_Audio.active, enabled) == enabled) return;
    // Enabling again doesn't bring these sounds back; they have to be played anew.
    if (!enabled) self->StopWhere([](const SoundData&) { return true; }, TIME_TO_FADE_OUT);
}

void AudioManager::SetAudioEnabled(bool enabled, SoundType soundType) {
    // While all audio is off, a type's switch cannot be changed and the call is ignored.
    if (!IsAudioEnable()) return;
    Switches* type = Instance()->FindSwitches(soundType);
    if (type && std::exchange(type->active, enabled) == enabled) return;
    if (!enabled) StopSoundsType(soundType);
}

bool AudioManager::IsAudioEnable() {
    const auto self = Instance();
    return self && self->m_Audio.active;
}

bool AudioManager::IsAudioEnable(SoundType soundType) {
    const auto self = Instance();
    // Tells of the type's own switch alone, whatever the main one says, and throws for a value
    // outside the enum.
    return self && self->GetSwitches(soundType).active;
}

void AudioManager::AudioPaused(bool pause) {
    const auto self = Instance();
    if (!self || self->m_Audio.paused == pause) return;
    // The types' flags follow the main one, so ending the pause also ends one set by
    // PauseSoundsType.
    self->m_Audio.paused = self->m_SoundEffectAudio.paused = self->m_AmbienceAudio.paused = pause;
    self->PauseWhere([](const SoundData&) { return true; }, pause);
}

void AudioManager::PauseSound(const SoundEvent& e, bool pause) {
    // Ignored during a full pause, so a single event cannot sound through it. No flag is kept:
    // later plays of the event start as usual.
    if (const auto self = Instance(); self && !self->m_Audio.paused) {
        self->PauseWhere([&](const SoundData& sound) { return sound.Event == e; }, pause);
    }
}

void AudioManager::PauseSoundsType(SoundType soundType, bool pause) {
    const auto self = Instance();
    if (!self || self->m_Audio.paused) return;
    Switches* type = self->FindSwitches(soundType);
    // The flag outlasts the call: CanPlaySound refuses new plays of a paused type, and Co_Play
    // pauses a sound whose delay ends meanwhile.
    if (type && std::exchange(type->paused, pause) == pause) return;
    self->PauseWhere([&](const SoundData& sound) { return sound.Type == soundType; }, pause);
}

void AudioManager::Pause(Ref<AudioSource> customSource) {
    if (customSource && Instance() && !IsAudioPause()) customSource->Pause();
}

void AudioManager::Unpause(Ref<AudioSource> customSource) {
    if (customSource && Instance() && !IsAudioPause()) customSource->Unpause();
}

bool AudioManager::IsAudioPause() {
    const auto self = Instance();
    return self && self->m_Audio.paused;
}

bool AudioManager::IsAudioPause(SoundType soundType) {
    const auto self = Instance();
    return self && self->GetSwitches(soundType).paused;
}

void AudioManager::PauseWhere(Filter filter, bool pause) {
    for (const SoundData& sound : m_BeingPlayedSourcesData) {
        if (!sound.Source || !filter(sound)) continue;
        if (pause) {
            sound.Source->Pause();
        } else {
            sound.Source->Unpause();
        }
    }
}

AudioManager::Switches* AudioManager::FindSwitches(SoundType soundType) {
    switch (soundType) {
        case SoundType::SoundEffect: return &m_SoundEffectAudio;
        case SoundType::Ambience: return &m_AmbienceAudio;
    }
    // Reached only by a value outside the enum. The play, enable and pause paths then go on
    // without a type switch, while GetSwitches throws.
    return nullptr;
}

const AudioManager::Switches& AudioManager::GetSwitches(SoundType soundType) {
    if (const Switches* switches = FindSwitches(soundType)) return *switches;
    throw OutOfRangeError(Debug::Cat("soundType is out of range: ", soundType));
}

// Volumes

Ref<AudioMixerGroup> AudioManager::GroupOf(SoundType soundType) const {
    switch (soundType) {
        case SoundType::SoundEffect: return m_SoundEffectAudioMixer;
        case SoundType::Ambience: return m_AmbienceAudioMixer;
    }
    return {};
}

void AudioManager::SetVolume(float value) {
    // Linear in decibels: 0 gives SILENT, 1 gives HIGHEST and 0.5 the level midway; values outside
    // that range go beyond the ends. The level is applied at once, even after VolumeOff.
    if (const auto self = Instance())
        self->m_SavedMainMixerVolume = LerpUnclamped(AudioMixer::SILENT, AudioMixer::HIGHEST, value);
    VolumeOn();
}

void AudioManager::VolumeOn() {
    if (const auto self = Instance())
        WriteLevel(self->m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME, self->m_SavedMainMixerVolume);
}

void AudioManager::VolumeOff() {
    // The saved level is left alone, so VolumeOn can restore it.
    if (const auto self = Instance()) WriteLevel(self->m_MainAudioMixer, MAIN_AUDIO_MIXER_VOLUME, AudioMixer::SILENT);
}

void AudioManager::AmbienceVolumeOn() {
    if (const auto self = Instance())
        WriteLevel(self->m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME, self->m_SavedAmbienceMixerVolume);
}

void AudioManager::AmbienceVolumeOff() {
    if (const auto self = Instance())
        WriteLevel(self->m_AmbienceAudioMixer, AMBIENCE_AUDIO_MIXER_VOLUME, AudioMixer::SILENT);
}

}  // namespace Kestrune::Audio
