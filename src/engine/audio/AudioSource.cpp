/*
 * Turns play requests into voices and drives them once a frame. `Play` and `PlayOneShot` only
 * create a voice and list the source; the voice starts when `UpdateAll` next reaches it, so
 * settings changed later in the same frame still count. Each update works out one output from
 * placement, mixer and listener and gives it to all voices of the source. Sources with nothing
 * left to play drop off the list at the start of a later update.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr float SPEED_OF_SOUND = 343.f;
constexpr float MAX_PITCH = 10.f;

/// The sources that may be playing.
std::vector<Ref<AudioSource>> s_Playing;

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_Clip);
    fields.Add("volume", &AudioSource::m_Volume);
    fields.Add("pitch", &AudioSource::m_Pitch);
    fields.Add("loop", &AudioSource::m_Loop);
    fields.Add("mute", &AudioSource::m_Mute);
    fields.Add("playOnEnable", &AudioSource::m_PlayOnEnable);
    fields.Add("priority", &AudioSource::m_Priority);
    fields.Add("output", &AudioSource::m_Output);
    fields.Add("placement", &AudioSource::m_Placement);
}

void AudioSource::OnEnable() {
    if (m_PlayOnEnable) Play();
}

bool AudioSource::Prepare(Ref<AudioClip> clip) {
    if (!clip) return false;
    if (!IsActiveAndEnabled()) {
        Log::Warning("A disabled audio source cannot play", this);
        return false;
    }
    // After a silence the old distance is stale, and the move made meanwhile would be heard as a
    // burst of Doppler shift.
    if (!IsPlaying()) m_LastDistance.reset();
    // A source listed twice would move its voices on twice a frame.
    if (std::ranges::count(s_Playing, Ref<AudioSource>(this)) == 0) s_Playing.emplace_back(this);
    m_Paused = false;
    return true;
}

void AudioSource::Play() {
    if (!Prepare(m_Clip)) return;
    // This destroys the voice of an earlier `Play`, which gives back its channel, so the clip
    // restarts instead of overlapping itself.
    m_Main.emplace(*m_Clip, 1.f);
    OnPlayed.Raise(*this, *m_Clip);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (!Prepare(clip)) return;
    m_OneShots.emplace_back(*clip, std::max(0.f, volumeScale));
    OnPlayed.Raise(*this, *clip);
}

void AudioSource::Stop() {
    m_Main.reset();
    m_OneShots.clear();
    m_Paused = false;
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (std::exchange(m_Clip, clip) != clip) m_Main.reset();
}

void AudioSource::UpdateAll() {
    std::erase_if(s_Playing, [](Ref<AudioSource> source) { return !source || !source->IsPlaying(); });
    for (const Ref<AudioSource> source : s_Playing) source->UpdateVoices(Time::UnscaledDeltaTime());
}

void AudioSource::UpdateVoices(float seconds) {
    Voice::Output output = CurrentOutput(seconds);
    // The one-shots go first, while `output.loop` is still false; with it set they would not end.
    m_OneShots.remove_if([&](Voice& voice) { return !voice.Update(output, seconds); });
    output.loop = m_Loop;
    if (m_Main && !m_Main->Update(output, seconds)) m_Main.reset();
}

// Call this once per update: it stores the distance that the next call measures speed against.
Voice::Output AudioSource::CurrentOutput(float seconds) {
    const Vec3 offset = AudioListener::ToListenerSpace(GetTransform().Position());
    const float distance = glm::length(offset);
    const float blend = m_Placement.SpatialBlendAt(distance);

    // Positive while the source moves away. The first update has no earlier distance and a frame
    // of no length has no speed, so both count as standing still.
    const float recession = m_LastDistance && seconds > 0.f ? (distance - *m_LastDistance) / seconds : 0.f;
    // Receding at 34.3 units a second, fully positional and at level 1, divides the pitch by 1.1.
    // The clamp keeps the factor within 0.5 to 2, and the divisor above zero for fast approaches.
    const float doppler = 1.f / Clamp(1.f + recession * m_Placement.dopplerLevel * blend / SPEED_OF_SOUND, 0.5f, 2.f);
    m_LastDistance = distance;

    const float pan = Clamp(m_Placement.stereoPan, -1.f, 1.f);
    // The depth keeps the direction at unit length: a pan of 0.6 gets a z of 0.8.
    const Vec3 panned(pan, 0.f, std::sqrt(1.f - pan * pan));
    // Clamped here as well as in `SetVolume`, because loaded fields do not pass through the
    // setter.
    const float volume = m_Mute ? 0.f : Clamp01(m_Volume) * (m_Output ? m_Output->Gain() : 1.f);
    // Distance weakens only the positional share: a loudness of 0.2 at a blend of 0.5 leaves 0.6
    // of the volume.
    return {.gain = volume * Lerp(1.f, m_Placement.LoudnessAt(distance), blend),
            .pitch = std::min(std::max(0.f, m_Pitch * doppler), MAX_PITCH),
            .direction = Normalized(Lerp(panned, Normalized(offset), blend)),
            .spread = m_Placement.SpreadAt(distance) * blend,
            .placed = blend > 0.f || pan != 0.f,
            .paused = m_Paused,
            .priority = m_Priority};
}

}  // namespace Engine
