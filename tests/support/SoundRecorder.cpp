/*
 * Pulls sound out of the loopback device frame by frame and keeps it for tests to measure. The
 * first recorder opens the device and adds a frame-end system; its destructor leaves both in
 * place, so later frames are still mixed, but their samples are dropped. Samples reach the live
 * recorder through s_Current, while clip names come by a separate subscription to
 * AudioSource::OnPlayed. ToneWav makes the matching input, a tone at the same sample rate.
 */
#include "support/SoundRecorder.h"

#include <cmath>
#include <cstdint>

#include "engine/app/Registry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Time.h"

namespace Testing {

using namespace Engine;

namespace {

SoundRecorder* s_Current = nullptr;

template <class T>
std::string Bytes(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Chunk(const std::string& name, const std::string& content) {
    return name + Bytes(static_cast<std::uint32_t>(content.size())) + content;
}

}  // namespace

SoundRecorder::SoundRecorder() {
    // A later recorder in the same runtime must not add the system again, or each frame would be
    // mixed twice.
    if (!SoundDevice::IsOpen()) {
        SoundDevice::OpenLoopback(SAMPLE_RATE);
        Registry::Current().AddSystem(Phase::FrameEnd, &RecordFrame);
    }
    s_Current = this;
    m_OnPlayed = AudioSource::OnPlayed.SubscribeScoped(
        [this](AudioSource&, AudioClip& clip) { m_Recording.clips.push_back(clip.Name()); });
}

SoundRecorder::~SoundRecorder() {
    s_Current = nullptr;
}

void SoundRecorder::RecordFrame() {
    // One element holds the left and right sample of one instant, so a frame of 1/60 s asks for
    // 735 of them.
    std::vector<Vec2> frame(static_cast<std::size_t>(RoundToInt(Time::UnscaledDeltaTime() * SAMPLE_RATE)));
    SoundDevice::Mix(frame);
    if (s_Current)
        s_Current->m_Recording.samples.insert(s_Current->m_Recording.samples.end(), frame.begin(), frame.end());
}

SoundRecorder::Recording SoundRecorder::Take() {
    return std::exchange(m_Recording, {});
}

float SoundRecorder::Recording::Peak() const {
    float peak = 0.f;
    for (Vec2 sample : samples) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

Vec2 SoundRecorder::Recording::Loudness() const {
    Vec2 sum;
    for (Vec2 sample : samples) sum += sample * sample;
    return glm::sqrt(sum / static_cast<float>(samples.size()));
}

float SoundRecorder::Recording::Frequency() const {
    int rises = 0;
    // Counts the steps of the left side from below zero to zero or above, one for each period: 440
    // rises in 44100 samples give 440 Hz.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1].x < 0.f && samples[i].x >= 0.f;
    return static_cast<float>(rises) * SAMPLE_RATE / static_cast<float>(samples.size());
}

std::string ToneWav(float frequency, float seconds, float amplitude) {
    constexpr int RATE = SoundRecorder::SAMPLE_RATE;
    std::string samples;
    for (int i = 0; i < RoundToInt(seconds * RATE); ++i) {
        // Amplitude 0.25 peaks at 8191, as the cast cuts off the fraction of 8191.75. It must not
        // exceed 1, or the value leaves the 16-bit range.
        samples += Bytes(static_cast<std::int16_t>(amplitude * 32767.0 * std::sin(2.0 * PI * frequency * i / RATE)));
    }
    constexpr std::int16_t PCM = 1, CHANNELS = 1, BYTES_PER_SAMPLE = 2, BITS = 16;
    // The argument types set the field widths, here 2, 2, 4, 4, 2 and 2 bytes. Changing RATE or
    // one of the 16-bit constants to another type would break the layout.
    const std::string format = Bytes(PCM) + Bytes(CHANNELS) + Bytes(RATE) + Bytes(RATE * BYTES_PER_SAMPLE) +
                               Bytes(BYTES_PER_SAMPLE) + Bytes(BITS);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

}  // namespace Testing
