#pragma once

#include <list>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlacement.h"
#include "engine/audio/Voice.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it, in real time whatever the time scale.
///
///     "AudioSource": {"clip": "sounds/rain", "loop": true, "playOnEnable": true, "volume": 0.6, "output":
///     "audio/Main",
///                     "placement": {"spatialBlend": 1, "rolloff": "Linear", "maxDistance": 25}}
///
/// What is asked of it reaches the device at the end of the frame, all at once. Disabling it stops everything it plays.
/// Without a device nothing is heard, but sounds last as long as they would.
class AudioSource final : public Component {
public:
    /// Raised for each clip that starts, heard or not.
    static inline Event<AudioSource&, AudioClip&> OnPlayed;

    static void Describe(Fields<AudioSource>& fields);

    /// Starts the clip from its beginning. Without a clip it does nothing; on a disabled source it warns.
    void Play();
    /// Plays another clip once, over whatever is sounding, at that fraction of the source's volume.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.f);
    /// These three act on the one-shots too. Playing anything ends a pause.
    void Stop();
    void Pause() { m_Paused = IsPlaying(); }
    void Unpause() { m_Paused = false; }

    /// Until the clip and all one-shots have ended. A paused source has not finished, so it still counts.
    bool IsPlaying() const { return m_Main || !m_OneShots.empty(); }
    bool IsPaused() const { return m_Paused; }
    /// Seconds into the clip; 0 when that is not playing.
    float Position() const { return m_Main ? m_Main->Position() : 0.f; }

    Ref<AudioClip> Clip() const { return m_Clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> clip);
    /// 0..1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = Clamp01(volume); }
    /// A factor on speed and frequency.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    /// When the device runs out of channels, the sound with the highest number falls silent.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    /// False plays straight into the mix.
    Ref<AudioMixerGroup> Output() const { return m_Output; }
    void SetOutput(Ref<AudioMixerGroup> group) { m_Output = group; }
    const AudioPlacement& Placement() const { return m_Placement; }
    void SetPlacement(AudioPlacement placement) { m_Placement = std::move(placement); }

    /// For the runtime, once a frame.
    static void UpdateAll();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Makes ready for a new voice, or returns false when there can be none.
    bool Prepare(Ref<AudioClip> clip);
    void UpdateVoices(float seconds);
    Voice::Output CurrentOutput(float seconds);

    Ref<AudioClip> m_Clip;
    float m_Volume = 1.f;
    float m_Pitch = 1.f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnEnable = false;
    int m_Priority = 128;
    Ref<AudioMixerGroup> m_Output;
    AudioPlacement m_Placement;

    std::optional<Voice> m_Main;
    std::list<Voice> m_OneShots;
    bool m_Paused = false;
    std::optional<float> m_LastDistance;
};

}  // namespace Engine
