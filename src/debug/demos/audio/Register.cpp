/*
 * Makes the demo's sound events, controller and triggers known to the registry by name. The event
 * enum is entered together with its `AudioEnumAttribute`, then the components with the methods
 * that can be called by name.
 */
#include "debug/demos/audio/Register.h"

#include "debug/demos/audio/DEMO_AudioController.h"
#include "debug/demos/audio/DEMO_AudioTrigger3D.h"
#include "engine/app/Registry.h"
#include "widgets/audio/AudioEnumAttribute.h"

namespace Kestrune::Audio::Demo {

using namespace Engine;

void Register(Registry& registry) {
    // The names carry no values, so they are listed in the order of the enum's declaration, from
    // `None` to `Tick`. A new event needs its name at the same place here.
    registry.AddEnum<DEMO_AudioEvents>(
        {"None", "Solo_OneShot", "Solo_Loop", "Multi_OneShot", "Multi_Loop", "AmbienceMusic", "Coin", "Tick"});
    registry.Add(AudioEnumAttribute::On<DEMO_AudioEvents>(AudioEnumAttribute::DEMO_MODULE));

    registry.AddComponent<DEMO_AudioController>();
    registry.AddMethod("EnableAllSounds", &DEMO_AudioController::EnableAllSounds);
    registry.AddMethod("EnableSoundType", &DEMO_AudioController::EnableSoundType);
    registry.AddMethod("StopSoundType", &DEMO_AudioController::StopSoundType);
    registry.AddMethod("SetGlobalVolume", &DEMO_AudioController::SetGlobalVolume);
    registry.AddMethod("PauseAllSounds", &DEMO_AudioController::PauseAllSounds);
    registry.AddMethod("PauseSoundsType", &DEMO_AudioController::PauseSoundsType);
    registry.AddMethod("VolumeOn", &DEMO_AudioController::VolumeOn);
    registry.AddMethod("VolumeOff", &DEMO_AudioController::VolumeOff);

    registry.AddComponent<DEMO_AudioTrigger2D>();
    registry.AddComponent<DEMO_AudioTrigger3D>();
    // Registered on the base class alone: `DEMO_AudioTrigger3D` inherits these methods and differs
    // only in the virtual `Play` that `PlaySound` calls.
    registry.AddMethod("PlaySound", &DEMO_AudioTrigger2D::PlaySound);
    registry.AddMethod("StopSound", &DEMO_AudioTrigger2D::StopSound);
    registry.AddMethod("PauseSound", &DEMO_AudioTrigger2D::PauseSound);
}

}  // namespace Kestrune::Audio::Demo
