#include "engine/audio/Register.h"

#include "engine/app/Application.h"
#include "engine/app/Registry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

namespace Engine {

void RegisterAudio(Registry& registry) {
    registry.AddLoader<AudioClip>({".wav"}, [](const AssetFile& file) { return AudioClip::FromWav(file.Read()); });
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
