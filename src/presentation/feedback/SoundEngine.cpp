/*
 * Turns sound events into playback on one shared source, or on a short-lived source for
 * `PlayDedicatedEvent`. Both ways go through `AudibleSound`, which checks the switch and the mute
 * locks before it looks up the clip. The locks also drive the shared source's volume, while the
 * switch only decides whether new sounds start.
 */
#include "presentation/feedback/SoundEngine.h"

#include "engine/audio/AudioSource.h"

namespace Wendle::Sound {

using Engine::AudioSource;
using Engine::Ref;

void SoundEngine::Describe(Engine::Fields<SoundEngine>& fields) {
    fields.Add("m_EventEnumerator", &SoundEngine::m_EventEnumerator);
    fields.Add("m_SoundEnabled", &SoundEngine::m_SoundEnabled);
}

void SoundEngine::OnCreate() {
    m_MainSource = Object().AddComponent<AudioSource>();
}

bool SoundEngine::SoundEnabled() {
    return Instance()->m_SoundEnabled;
}

void SoundEngine::EnableSound(bool enabled) {
    Instance()->m_SoundEnabled = enabled;
}

void SoundEngine::AddMuteLock(const std::string& lockName) {
    // The locks are a set of names: adding "pause" twice holds one lock, and one removal releases
    // it.
    Instance()->m_MuteLocks.insert(lockName);
    Instance()->m_MainSource->SetVolume(0.f);
}

void SoundEngine::RemoveMuteLock(const std::string& lockName) {
    Instance()->m_MuteLocks.erase(lockName);
    // With "ad" and "pause" held, removing "ad" leaves the volume at 0.
    if (!HasActiveLock()) Instance()->m_MainSource->SetVolume(1.f);
}

bool SoundEngine::HasActiveLock() {
    return !Instance()->m_MuteLocks.empty();
}

bool SoundEngine::CanPlaySound() {
    return SoundEnabled() && !HasActiveLock();
}

const GameSound* SoundEngine::AudibleSound(SoundEvent event) {
    // The value 0 is turned away before `GetSound`, which would throw for it.
    return CanPlaySound() && event.value != 0 ? &Instance()->m_EventEnumerator->GetSound(event) : nullptr;
}

void SoundEngine::PlayEvent(SoundEvent event, std::optional<float> overrideVolumeScale) {
    if (const GameSound* sound = AudibleSound(event)) {
        // An override replaces the sound's own scale: 0.5 over a default of 0.8 passes 0.5, not
        // 0.4.
        Instance()->m_MainSource->PlayOneShot(sound->Clip, overrideVolumeScale.value_or(sound->DefaultVolumeScale));
    }
}

Ref<AudioSource> SoundEngine::PlayDedicatedEvent(SoundEvent event, std::optional<float> overrideVolumeScale) {
    const GameSound* sound = AudibleSound(event);
    if (!sound) return {};

    const auto source = Instance()->Object().AddComponent<AudioSource>();
    source->SetClip(sound->Clip);
    source->SetVolume(overrideVolumeScale.value_or(sound->DefaultVolumeScale));
    source->Play();
    // Has to follow `Play`, because the routine destroys a source that it finds not playing.
    DestroySourceWhenCompleted(source);
    return source;
}

void SoundEngine::DestroySourceWhenCompleted(Ref<AudioSource> source) {
    Instance()->StartRoutine(Co_DestroyWhenCompleted(source));
}

Engine::Routine SoundEngine::Co_DestroyWhenCompleted(Ref<AudioSource> source) {
    while (source && source->IsPlaying()) co_await Engine::NextFrame();
    Engine::Destroy(source);
}

}  // namespace Wendle::Sound
