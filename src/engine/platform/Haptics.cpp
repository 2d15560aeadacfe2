/*
 * Plays haptic patterns as timed rumbles on a game controller. A request replaces the queue of
 * pulses and plays the first at once; the system in the input phase then plays each following one
 * when its time comes. The queue runs on by the clock even without a controller, which is looked
 * for only when a pulse or a question of support needs it. Listeners are told after the start,
 * whatever the device.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <deque>
#include <optional>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/Registry.h"
#include "engine/core/Time.h"

namespace Engine::Haptics {

Event<HapticType> OnPlayed;
Event<float> OnVibrated;

namespace {

/// The strengths, 0..1, of a controller's two motors, and for how long.
struct Pulse {
    float low;
    float high;
    float seconds;
};

// While empty, the real state of the device decides.
std::optional<bool> s_SimulatedSupport;
SDL_GameController* s_Controller = nullptr;
// The number of joysticks at the last search. While it stays the same, a search that found nothing
// is not repeated.
int s_DevicesSearched = 0;
std::deque<Pulse> s_Pulses;
double s_NextPulseTime = 0.0;

std::deque<Pulse> PatternOf(HapticType type) {
    // A silent pulse that keeps two beats apart. With two of them, Failure lasts 0.06 + 0.06 +
    // 0.06 + 0.06 + 0.15 = 0.39 seconds.
    constexpr Pulse REST{0.f, 0.f, 0.06f};
    switch (type) {
        case HapticType::Selection: return {{0.f, 0.3f, 0.03f}};
        case HapticType::Success: return {{0.2f, 0.3f, 0.05f}, REST, {0.6f, 0.8f, 0.1f}};
        case HapticType::Warning: return {{0.8f, 0.6f, 0.1f}, REST, {0.3f, 0.3f, 0.06f}};
        case HapticType::Failure: return {{0.6f, 0.6f, 0.06f}, REST, {0.9f, 0.6f, 0.06f}, REST, {0.5f, 0.f, 0.15f}};
        case HapticType::LightImpact: return {{0.15f, 0.35f, 0.05f}};
        case HapticType::MediumImpact: return {{0.5f, 0.5f, 0.08f}};
        case HapticType::HeavyImpact: return {{1.f, 0.7f, 0.14f}};
        case HapticType::RigidImpact: return {{0.f, 1.f, 0.04f}};
        case HapticType::SoftImpact: return {{0.3f, 0.f, 0.14f}};
        case HapticType::None: break;
    }
    return {};
}

void CloseController() {
    if (s_Controller) SDL_GameControllerClose(std::exchange(s_Controller, nullptr));
    // Forgetting the count makes the next call search again, even if the number of devices is the
    // same as before.
    s_DevicesSearched = 0;
}

/// The first controller that can rumble, or null. Devices are opened again only when their number has changed.
SDL_GameController* Controller() {
    if (Application::IsHeadless()) return nullptr;
    // Tried once, on the first call that is not headless; a failure holds for the rest of the run.
    static const bool STARTED = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!STARTED) return nullptr;
    if (s_Controller && !SDL_GameControllerGetAttached(s_Controller)) CloseController();
    if (s_Controller || s_DevicesSearched == SDL_NumJoysticks()) return s_Controller;

    s_DevicesSearched = SDL_NumJoysticks();
    for (int index = 0; index < s_DevicesSearched && !s_Controller; ++index) {
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller && SDL_GameControllerHasRumble(controller)) {
            s_Controller = controller;
        } else if (controller) {
            SDL_GameControllerClose(controller);
        }
    }
    return s_Controller;
}

void PlayDuePulse() {
    if (s_Pulses.empty() || Time::RealNow() < s_NextPulseTime) return;
    const Pulse pulse = s_Pulses.front();
    s_Pulses.pop_front();
    // Counted from now and not from the planned time, so a late frame delays the rest of the
    // pattern instead of cutting a pulse short. It is set before the controller is looked up,
    // which keeps the timing the same without one.
    s_NextPulseTime = Time::RealNow() + pulse.seconds;
    if (SDL_GameController* controller = Controller()) {
        // SDL takes strengths of 0..65535 and milliseconds: 0.5 becomes 32767 and 0.25 seconds
        // becomes 250. A new rumble ends the one before it.
        SDL_GameControllerRumble(controller, static_cast<Uint16>(pulse.low * SDL_MAX_UINT16),
                                 static_cast<Uint16>(pulse.high * SDL_MAX_UINT16),
                                 static_cast<Uint32>(pulse.seconds * 1000.f));
    }
}

void Start(std::deque<Pulse> pulses) {
    s_Pulses = std::move(pulses);
    // Makes the first pulse due at once, however long the replaced one had left.
    s_NextPulseTime = 0.0;
    PlayDuePulse();
}

}  // namespace

bool IsSupported() {
    // A simulated answer comes before everything else, and a headless run is settled before any
    // controller is searched for.
    return s_SimulatedSupport ? *s_SimulatedSupport : Application::IsHeadless() || Controller();
}

void SimulateSupport(bool supported) {
    s_SimulatedSupport = supported;
}

void Play(HapticType type) {
    if (type == HapticType::None) return;
    Start(PatternOf(type));
    OnPlayed.Raise(type);
}

void Vibrate(float seconds) {
    constexpr float LONGEST = 60.f;
    Start({{1.f, 1.f, std::clamp(seconds, 0.f, LONGEST)}});
    // Listeners get the length as requested: for 90 seconds the controller rumbles for 60, yet 90
    // is raised.
    OnVibrated.Raise(seconds);
}

void Register(Registry& registry) {
    registry.AddEnum<HapticType>({"Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact",
                                  "HeavyImpact", "RigidImpact", "SoftImpact", "None"});
    registry.AddSystem(Phase::Input, PlayDuePulse);
    registry.AddSystem(Phase::Shutdown, CloseController);
}

}  // namespace Engine::Haptics
