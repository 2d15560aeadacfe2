#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// One playing of a clip, for `AudioSource`. It sounds through a channel of the device when it has one, and otherwise
/// runs silently by the frame clock, so that code which waits for its end works the same.
class Voice {
public:
    static constexpr int MAX_CHANNELS = 64;

    struct Output {
        float gain = 1.f;
        float pitch = 1.f;
        Vec3 direction{0.f, 0.f, 1.f};  ///< From the listener, of unit length.
        float spread = 0.f;             ///< Degrees.
        bool placed = false;            ///< Otherwise a stereo clip keeps its two sides.
        bool loop = false;
        bool paused = false;
        int priority = 0;
    };

    Voice(AudioClip& clip, float volumeScale) : m_Clip(clip), m_VolumeScale(volumeScale) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { ReleaseChannel(); }

    /// Starts it at the first call, and later moves it on by `seconds`. Returns false once it has ended.
    bool Update(const Output& output, float seconds);

    /// Seconds into the clip.
    float Position() const { return static_cast<float>(m_Position); }

private:
    void TakeChannel();
    void ReleaseChannel();
    void Send(const Output& output) const;

    Ref<AudioClip> m_Clip;
    float m_VolumeScale;
    double m_Position = 0.0;
    int m_Priority = 0;
    bool m_Started = false;
    std::uint32_t m_Channel = 0;
    std::shared_ptr<SoundDevice::Buffer> m_Buffer;
};

}  // namespace Engine
