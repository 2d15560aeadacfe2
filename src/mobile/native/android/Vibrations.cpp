/*
 * Drives the vibrator through Android's system services, which are fetched once in `Initialize`
 * and then reused.
 */
#include "mobile/native/android/Vibrations.h"

#include <cstdint>

#include "engine/platform/Java.h"

namespace Kestrune::MobileToolkit::Native::Android {

using Engine::JavaClass;
using Engine::JavaObject;

void Vibrations::Initialize(const JavaObject&) {
    const auto activity = JavaClass(Engine::Java::PLAYER_CLASS).GetStatic<JavaObject>(Engine::Java::CURRENT_ACTIVITY);
    // The handle from the activity does the vibrating; the one from the application context,
    // fetched below, only answers whether there is a vibrator.
    m_Vibrator = activity.Call<JavaObject>("getSystemService", "vibrator");

    const auto context = activity.Call<JavaObject>("getApplicationContext");
    const auto serviceName = JavaClass("android.content.Context").GetStatic<std::string>("VIBRATOR_SERVICE");
    m_VibratorService = context.Call<JavaObject>("getSystemService", serviceName);
}

bool Vibrations::HasVibration() {
    return m_VibratorService.Call<bool>("hasVibrator");
}

void Vibrations::VibrateShort() {
    // Java's `vibrate` takes a long, hence the 64-bit type.
    constexpr std::int64_t MILLISECONDS = 33;
    if (HasVibration()) m_Vibrator.Call("vibrate", MILLISECONDS);
}

}  // namespace Kestrune::MobileToolkit::Native::Android
