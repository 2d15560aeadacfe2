/*
 * Switches the ambience on or off by its mixer level, so its sounds keep playing while silent.
 */
#pragma once

#include "widgets/audio/AudioManager.h"

namespace Kestrune::Audio::AudioCheats {

inline void ToggleAmbience(bool toggleValue) {
    if (toggleValue) {
        AudioManager::AmbienceVolumeOn();
    } else {
        AudioManager::AmbienceVolumeOff();
    }
}

}  // namespace Kestrune::Audio::AudioCheats
