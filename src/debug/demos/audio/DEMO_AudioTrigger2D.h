#pragma once

#include <optional>

#include "debug/demos/audio/DEMO_AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputEvent.h"

namespace Kestrune::Audio::Demo {

/// Plays, stops and pauses one sound event from three keys, or from buttons.
class DEMO_AudioTrigger2D : public Engine::Component {
public:
    static void Describe(Engine::Fields<DEMO_AudioTrigger2D>& fields);

    void PlaySound();
    /// All sounds of the event.
    void StopSound();
    /// Pauses or resumes the sound that it started last.
    void PauseSound();

protected:
    virtual void Play();
    std::optional<float> Volume() const { return m_UseCustomVolume ? std::optional(m_CustomVolume) : std::nullopt; }

    DEMO_AudioEvents m_AudioEnum = DEMO_AudioEvents::None;
    bool m_IsLooping = false;
    float m_DelayToStart = 0.f;
    float m_TimeToFadeInSound = 0.f;
    Engine::Ref<Engine::AudioSource> m_UsedSource;

private:
    void OnUpdate() override;

    bool m_StopLastSound = true;
    float m_TimeToFadeOutSound = 0.25f;
    bool m_UseCustomVolume = false;
    float m_CustomVolume = 0.75f;
    Engine::Key m_StartKeycode = Engine::Key::T;
    Engine::Key m_StopKeycode = Engine::Key::T;
    Engine::Key m_PauseKeycode = Engine::Key::T;
    Engine::Ref<Engine::SceneObject> m_PlayingLight;  ///< Optional: active while the event is in play.
    /// Optional: active instead while a pause of any kind holds the sound that it started last.
    Engine::Ref<Engine::SceneObject> m_PausedLight;

    bool m_AudioPaused = false;
};

}  // namespace Kestrune::Audio::Demo
