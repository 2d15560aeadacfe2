#pragma once

#include <optional>
#include <set>
#include <string>

#include "foundation/wendle/ProtectedSingletonBehaviour.h"
#include "presentation/feedback/SoundEventEnumerator.h"

namespace Engine {
class AudioSource;
}

namespace Wendle::Sound {

/// Plays a game's short sounds by event. The static methods need one of these in the scene.
///
///     SoundEngine::PlayEvent(ZUBSoundEvents::Win);
class SoundEngine : public Patterns::ProtectedSingletonBehaviour<SoundEngine> {
public:
    /// Early, so that other components can play sounds as they are created.
    static constexpr int CREATION_ORDER = -200;

    static void Describe(Engine::Fields<SoundEngine>& fields);

    static bool SoundEnabled();
    static void EnableSound(bool enabled);

    /// While any named lock is held, no new sound starts and the events that are sounding are silent.
    static void AddMuteLock(const std::string& lockName);
    static void RemoveMuteLock(const std::string& lockName);
    static bool HasActiveLock();
    static bool CanPlaySound();

    /// Plays the event once, over whatever is sounding. Errors are those of `SoundEventEnumerator::GetSound`.
    static void PlayEvent(SoundEvent event, std::optional<float> overrideVolumeScale = {});
    /// The same on a source of its own, which is destroyed when it ends. False when nothing plays.
    static Engine::Ref<Engine::AudioSource> PlayDedicatedEvent(SoundEvent event,
                                                               std::optional<float> overrideVolumeScale = {});
    static void DestroySourceWhenCompleted(Engine::Ref<Engine::AudioSource> source);

private:
    void OnCreate() override;

    /// Null when the event is not to be heard.
    static const GameSound* AudibleSound(SoundEvent event);
    static Engine::Routine Co_DestroyWhenCompleted(Engine::Ref<Engine::AudioSource> source);

    Engine::Ref<SoundEventEnumerator> m_EventEnumerator;
    bool m_SoundEnabled = true;
    Engine::Ref<Engine::AudioSource> m_MainSource;
    std::set<std::string> m_MuteLocks;
};

}  // namespace Wendle::Sound
