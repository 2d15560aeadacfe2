/*
 * Turns WAV bytes into 16-bit mono or stereo samples by way of SDL, and hands them to the sound
 * device on demand. `FromWav` converts the sample format and folds extra channels down to two, but
 * keeps the file's rate; the constructor then checks the result. `DeviceBuffer` uploads at the
 * first request, and later voices share that upload.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include <SDL_audio.h>

#include "engine/audio/SoundDevice.h"
#include "engine/core/Errors.h"

namespace Engine {

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : m_Samples(std::move(samples)), m_Channels(channels), m_SampleRate(sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate < 1 || std::ssize(m_Samples) % channels != 0) {
        throw ArgumentError("A clip needs whole mono or stereo samples and a positive rate");
    }
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes) {
    const auto refuse = [] { return FormatError(std::string("This is no usable WAV sound: ") + SDL_GetError()); };

    SDL_AudioSpec spec;
    Uint8* decoded = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes SDL close the stream on failure too, so neither path has to.
    if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &spec, &decoded, &size)) throw refuse();
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(decoded, &SDL_FreeWAV);

    const Uint8 channels = std::min<Uint8>(spec.channels, 2);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) < 0) {
        throw refuse();
    }
    if (size == 0) return std::make_unique<AudioClip>(std::vector<std::int16_t>(), channels, spec.freq);

    // The conversion runs in place, so the buffer needs room for its largest stage, `len_mult`
    // times the input. 1000 bytes of 8-bit sound with a `len_mult` of 2 get 1001 samples; the
    // extra one makes up for an odd byte lost in the halving.
    std::vector<std::int16_t> samples(std::size_t{size} * static_cast<std::size_t>(conversion.len_mult) / 2 + 1);
    std::memcpy(samples.data(), decoded, size);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0) throw refuse();
    // `len_cvt` counts the bytes in use after the conversion, which can be fewer than the room
    // made above.
    samples.resize(static_cast<std::size_t>(conversion.len_cvt) / sizeof(std::int16_t));
    samples.shrink_to_fit();
    return std::make_unique<AudioClip>(std::move(samples), channels, spec.freq);
}

float AudioClip::Length() const {
    return static_cast<float>(m_Samples.size()) / static_cast<float>(m_Channels) / static_cast<float>(m_SampleRate);
}

std::shared_ptr<SoundDevice::Buffer> AudioClip::DeviceBuffer() {
    if (!m_Buffer) m_Buffer = std::make_shared<SoundDevice::Buffer>(m_Samples, m_Channels, m_SampleRate);
    return m_Buffer;
}

}  // namespace Engine
