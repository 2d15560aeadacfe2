#include "engine/audio/Register.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/app/Registry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine {

void RegisterAudio(Registry& registry) {
    registry.AddLoader<AudioClip>({".wav"}, [](const AssetFile& file) {
        // A sound is never what the program needs to go on, so one that cannot be read plays as silence.
        try {
            return AudioClip::FromWav(file.Read());
        } catch (const Error& error) {
            Log::Warning(fmt::format("{} cannot be played, so it stays silent: {}", file.name, error.what()));
            constexpr int ANY_RATE = 44100;  // There is no sample to play at it.
            return std::make_unique<AudioClip>(std::vector<std::int16_t>(), 1, ANY_RATE);
        }
    });
    registry.AddAsset<AudioMixer>();
    registry.AddAsset<AudioMixerGroup>();
    registry.AddEnum<AudioRolloff>({"Logarithmic", "Linear", "Custom"});
    registry.AddComponent<AudioListener>();
    registry.AddComponent<AudioSource>();
    registry.AddMethod("Play", &AudioSource::Play);
    registry.AddMethod("Stop", &AudioSource::Stop);

    registry.AddSystem(Phase::FrameEnd, &AudioSource::UpdateAll);
    registry.AddSystem(Phase::Shutdown, &SoundDevice::Close);
    if (!Application::IsHeadless()) SoundDevice::Open();
}

}  // namespace Engine
