#pragma once

#include "engine/core/Event.h"

namespace Engine {

class Registry;

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// Haptic feedback, given as the rumble of a game controller where one is plugged in. A new request ends the last.
namespace Haptics {

/// A controller that can rumble is plugged in. A headless run says yes, so that it shows what a phone would play.
bool IsSupported();
/// Makes `IsSupported` give this answer, whatever the device.
void SimulateSupport(bool supported);

/// `None` does nothing.
void Play(HapticType type);
/// A plain vibration at full strength.
void Vibrate(float seconds = 0.25f);

/// Raised for every request, whether or not there is a device to carry it out.
extern Event<HapticType> OnPlayed;
extern Event<float> OnVibrated;

void Register(Registry& registry);

}  // namespace Haptics

}  // namespace Engine
