#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

/// Where the mix goes, for the runtime's own use. Without one, sounds play silently by the frame clock.
namespace Engine::SoundDevice {

/// The system's output. When there is none it warns once and stays closed.
void Open();
/// A stereo device that mixes only when `Mix` asks. Raises an error when it cannot be had.
void OpenLoopback(int sampleRate);
void Close();
bool IsOpen();

/// Plays the loopback device on by that many samples; x is the left channel.
void Mix(std::span<Vec2> samples);

/// A clip's samples on the open device.
class Buffer {
public:
    Buffer(std::span<const std::int16_t> samples, int channels, int sampleRate);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    std::uint32_t Handle() const { return m_Handle; }

private:
    std::uint32_t m_Handle = 0;
};

}  // namespace Engine::SoundDevice
