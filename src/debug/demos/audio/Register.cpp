#include "debug/demos/audio/Register.h"

#include "debug/demos/audio/DEMO_AudioEvents.h"
#include "engine/app/Registry.h"
#include "widgets/audio/AudioEnumAttribute.h"

namespace Kestrune::Audio::Demo {

using namespace Engine;

void Register(Registry& registry) {
    registry.AddEnum<DEMO_AudioEvents>(
        {"None", "Solo_OneShot", "Solo_Loop", "Multi_OneShot", "Multi_Loop", "AmbienceMusic", "Coin"});
    registry.Add(AudioEnumAttribute::On<DEMO_AudioEvents>(AudioEnumAttribute::DEMO_MODULE));
}

}  // namespace Kestrune::Audio::Demo
