/*
 * Plays one clip through an OpenAL source, or counts its time silently when it has none. The first
 * `Update` tries for a channel, and that is the only try: a voice that gets none, or loses its own
 * to another, runs on by the clock to its end. `s_Sounding` lists the channel holders by raw
 * pointer, so `ReleaseChannel` must run before a voice goes away, which its destructor sees to.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/SoundDevice.h"

namespace Engine {

namespace {

/// Room for a mixer's highest level.
constexpr float MAX_GAIN = 10.f;

/// The voices that hold a channel, oldest first.
std::vector<Voice*> s_Sounding;

/// The radius of a ball, one unit away, that covers that angle.
float RadiusFor(float spread) {
    // 60 degrees give 0.5 and 270 give 2. Both formulas give 1 at 180, so the radius grows without
    // a jump, and the lower bound of 1 avoids a division by zero at 360.
    return spread <= 180.f ? std::sin(spread / 2.f * DEG_TO_RAD) : 180.f / std::max(360.f - spread, 1.f);
}

}  // namespace

bool Voice::Update(const Output& output, float seconds) {
    // An empty clip ends here, so the `fmod` below never divides by a length of 0.
    if (!m_Clip || m_Clip->Samples().empty()) return false;
    m_Priority = output.priority;

    const bool starting = !std::exchange(m_Started, true);
    if (starting) TakeChannel();

    if (!m_Channel) {
        // The first call does not count time, so the clip begins at 0.
        if (!starting && !output.paused) m_Position += seconds * output.pitch;
        // At 2.3 seconds a clip of 2 seconds goes on from 0.3, so a looping voice does not end.
        if (output.loop) m_Position = std::fmod(m_Position, m_Clip->Length());
        return m_Position < m_Clip->Length();
    }

    ALint state = AL_STOPPED;
    alGetSourcei(m_Channel, AL_SOURCE_STATE, &state);
    // A new source reports AL_INITIAL, so stopped means that it has played to its end.
    if (state == AL_STOPPED) return false;

    Send(output);
    if (output.paused && state == AL_PLAYING) alSourcePause(m_Channel);
    // Starts a new source or resumes a paused one. On a playing source the call would start the
    // clip over.
    if (!output.paused && state != AL_PLAYING) alSourcePlay(m_Channel);

    float position = 0.f;
    alGetSourcef(m_Channel, AL_SEC_OFFSET, &position);
    // Kept up to date so that the silent clock can carry on from here if the channel is taken
    // away.
    m_Position = position;
    return true;
}

void Voice::TakeChannel() {
    if (!SoundDevice::IsOpen()) return;
    if (std::ssize(s_Sounding) >= MAX_CHANNELS) {
        // The highest number matters least. Among equals this finds the first, which has sounded
        // longest.
        Voice* leastImportant = *std::ranges::max_element(s_Sounding, {}, &Voice::m_Priority);
        // With all channels at 128, a newcomer at 128 replaces the oldest, while one at 200 stays
        // silent.
        if (leastImportant->m_Priority < m_Priority) return;
        leastImportant->ReleaseChannel();
    }

    alGenSources(1, &m_Channel);
    if (!m_Channel) return;
    s_Sounding.push_back(this);
    m_Buffer = m_Clip->DeviceBuffer();
    alSourcei(m_Channel, AL_BUFFER, static_cast<ALint>(m_Buffer->Handle()));
    // OpenAL's default limit is 1, which would cut off whatever a mixer boosts.
    alSourcef(m_Channel, AL_MAX_GAIN, MAX_GAIN);
}

void Voice::ReleaseChannel() {
    if (!m_Channel) return;
    std::erase(s_Sounding, this);
    // The source goes before the buffer reference below, since OpenAL refuses to delete a buffer
    // that a source still uses.
    if (SoundDevice::IsOpen()) alDeleteSources(1, &m_Channel);
    m_Channel = 0;
    m_Buffer.reset();
}

void Voice::Send(const Output& output) const {
    alSourcef(m_Channel, AL_GAIN, output.gain * m_VolumeScale);
    alSourcef(m_Channel, AL_PITCH, output.pitch);
    alSourcei(m_Channel, AL_LOOPING, output.loop);
    // AL_AUTO_SOFT places mono sounds only; AL_TRUE places stereo ones too.
    alSourcei(m_Channel, AL_SOURCE_SPATIALIZE_SOFT, output.placed ? AL_TRUE : AL_AUTO_SOFT);
    alSourcef(m_Channel, AL_SOURCE_RADIUS, RadiusFor(output.spread));
    // The device's listener stays at the origin, and looks along -z.
    alSource3f(m_Channel, AL_POSITION, output.direction.x, output.direction.y, -output.direction.z);
}

}  // namespace Engine
