/*
 * Owns the one OpenAL device and context of the process, and the sample buffers made on it. `Open`
 * and `OpenLoopback` close what was open before and share `Start`, which either leaves both
 * handles set or closes everything again. `IsOpen` looks at the context alone, and destructors
 * that run after `Close` rely on it to skip their OpenAL calls.
 */
#include "engine/audio/SoundDevice.h"

#include <cstdio>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine::SoundDevice {

namespace {

ALCdevice* s_Device = nullptr;
ALCcontext* s_Context = nullptr;

/// Sound drivers print pages about every output that they try in vain. This keeps them out of the log.
class MutedStandardError {
public:
    MutedStandardError() : m_Saved(dup(STDERR_FILENO)) {
        // Text still buffered belongs in the log, so it has to go out before the switch.
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY);
        // Without a saved copy there would be no way back, so standard error then stays as it is.
        if (m_Saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedStandardError() {
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }

private:
    int m_Saved;
};

// Takes over the device, which may be null when opening it failed.
bool Start(ALCdevice* device, const ALCint* attributes) {
    s_Device = device;
    if (s_Device) s_Context = alcCreateContext(s_Device, attributes);
    if (!s_Context || !alcMakeContextCurrent(s_Context)) {
        Close();
        return false;
    }
    alDistanceModel(AL_NONE);  // Sources work out their own loudness.
    return true;
}

}  // namespace

void Open() {
    Close();
    {
        // The inner block ends the muting before the warning below is logged.
        const MutedStandardError muted;
        if (Start(alcOpenDevice(nullptr), nullptr)) return;
    }
    Log::Warning("There is no sound device; the program stays silent");
}

void OpenLoopback(int sampleRate) {
    Close();
    // Pairs of name and value, ended by 0. Stereo floats match `Mix`, where one `Vec2` is one
    // frame.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    const MutedStandardError muted;
    if (!Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes))
        throw Error("The loopback sound device cannot be opened");
}

void Close() {
    if (s_Context) {
        // The order matters: a context must not be current when it is destroyed, and a device does
        // not close while it still has contexts.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s_Context);
    }
    if (s_Device) alcCloseDevice(s_Device);
    s_Context = nullptr;
    s_Device = nullptr;
}

bool IsOpen() {
    return s_Context != nullptr;
}

void Mix(std::span<Vec2> samples) {
    if (IsOpen() && !samples.empty())
        alcRenderSamplesSOFT(s_Device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

// Needs an open device, as OpenAL calls act on the current context.
Buffer::Buffer(std::span<const std::int16_t> samples, int channels, int sampleRate) {
    alGenBuffers(1, &m_Handle);
    alBufferData(m_Handle, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

Buffer::~Buffer() {
    // After `Close` there is no context to call into, and the buffer has gone with its device.
    if (IsOpen()) alDeleteBuffers(1, &m_Handle);
}

}  // namespace Engine::SoundDevice
