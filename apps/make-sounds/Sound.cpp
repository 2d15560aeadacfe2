/*
 * Makes sounds by adding up sine waves and encodes them as a mono 16-bit WAV file in memory. `Add`
 * mixes one note into the samples and `AddRun` a row of them; both return the sound, so calls can
 * be chained. The sum is kept as plain doubles without a limit, and only `EncodeWav` scales it
 * into range.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace MakeSounds {

namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr double ATTACK = 0.004;
constexpr double PEAK = 0.7;
constexpr double WOBBLE_RATE = 17.0;
constexpr double TURN = 2.0 * std::numbers::pi;

// Goes from 0 to 1 with no slope at either end and stays there outside, so fades have no corners
// that could be heard.
double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// 300 in two bytes becomes 0x2c, 0x01.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i & 0xff);
}

}  // namespace

// Twelve steps double the frequency: 0 gives 261.626 Hz, 12 gives 523.252 Hz, and negative steps
// go down.
double Semitone(int steps) {
    return 261.626 * std::exp2(steps / 12.0);
}

Sound& Sound::Add(const Timbre& timbre, const Note& note) {
    const auto first = static_cast<std::size_t>(note.start * SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(note.length * SAMPLE_RATE);
    // Only ever grows, so a short note added later does not cut off a longer one.
    m_Samples.resize(std::max(m_Samples.size(), first + count));

    // The pitch glides by ratio, as the ear hears it: from 200 to 400 Hz, half of the glide gives
    // 200 * 2^0.5, about 283 Hz. An `endPitch` of 0 keeps the pitch level.
    const double interval = note.endPitch > 0.0 ? note.endPitch / note.pitch : 1.0;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE, age = time / note.length;
        const double vibrato = 1.0 + note.wobble * std::sin(TURN * WOBBLE_RATE * time);
        // The phase is summed up sample by sample, so the wave runs on without a jump while the
        // pitch changes.
        phase += TURN * note.pitch * std::pow(interval, Smooth(time / note.glide)) * vibrato / SAMPLE_RATE;

        // Higher overtones die sooner, as they do in anything struck.
        double sample = 0.0;
        for (const auto& [ratio, gain] : timbre)
            sample += gain * std::sin(phase * ratio) * std::exp(-age * (2.5 + ratio));
        // Rises within the first 4 ms and fades over the last quarter of the note, so that neither
        // end clicks. Adding lets notes overlap.
        m_Samples[first + i] += sample * note.gain * Smooth(time / ATTACK) * Smooth((1.0 - age) * 4.0);
    }
    return *this;
}

// `first` is a copy that moves on by `step`: with a step of 0.1 from 0, three pitches start at 0,
// 0.1 and 0.2 s.
Sound& Sound::AddRun(const Timbre& timbre, Note first, double step, const std::vector<double>& pitches) {
    for (const double pitch : pitches) {
        first.pitch = pitch;
        Add(timbre, first);
        first.start += step;
    }
    return *this;
}

std::string Sound::EncodeWav() const {
    const std::size_t dataSize = m_Samples.size() * 2;
    std::string bytes = "RIFF";
    // The bytes after this field: 4 for `WAVE`, 24 for the format block, 8 for the head of the
    // data block, then the samples.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    // The block's size, plain samples, one channel, samples and bytes a second, bytes and bits a sample.
    for (const auto& [value, size] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {SAMPLE_RATE, 4}, {SAMPLE_RATE * 2, 4}, {2, 2}, {16, 2}}) {
        AppendLittleEndian(bytes, value, size);
    }
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);

    // Above 0, so that silence is not divided by zero.
    double loudest = 1e-9;
    for (const double sample : m_Samples) loudest = std::max(loudest, std::abs(sample));
    for (const double sample : m_Samples) {
        // The loudest sample becomes 0.7 * 32767, about 22937, so a note's gain matters only
        // against the others in the same sound. The cast keeps the two's complement bits of
        // negative samples.
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample / loudest * PEAK * INT16_MAX)), 2);
    }
    return bytes;
}

}  // namespace MakeSounds
