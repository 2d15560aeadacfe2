#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

namespace SoundDevice {
class Buffer;
}

/// A sound held whole in memory, mono or stereo. It loads from a ".wav" file; one that cannot be read loads as silence,
/// with a warning.
class AudioClip final : public Asset {
public:
    /// Stereo samples alternate, left first. Raises `ArgumentError` for other channel counts or a rate below 1.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    /// Raises `FormatError`.
    static std::unique_ptr<AudioClip> FromWav(std::string_view bytes);

    std::span<const std::int16_t> Samples() const { return m_Samples; }
    int Channels() const { return m_Channels; }
    /// In seconds, at pitch 1.
    float Length() const;

    /// For the voices that play it, while the device is open. They share it, so it outlasts a clip destroyed under
    /// them.
    std::shared_ptr<SoundDevice::Buffer> DeviceBuffer();

private:
    std::vector<std::int16_t> m_Samples;
    int m_Channels;
    int m_SampleRate;
    std::shared_ptr<SoundDevice::Buffer> m_Buffer;
};

}  // namespace Engine
