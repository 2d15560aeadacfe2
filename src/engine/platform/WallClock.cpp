/*
 * Reads the machine's local time, or in a headless run adds the frame clock to a fixed start.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

using namespace std::chrono;

DateTime ReadMachineClock() {
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    // The offset is in seconds east of UTC: at +2 hours, 7200 turns 10:00 into 12:00.
    return DateTime(duration_cast<microseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace

DateTime LocalNow() {
    if (!Application::IsHeadless()) return ReadMachineClock();
    const auto elapsed = round<microseconds>(duration<double>(Time::RealNow()));
    // Taking off the elapsed time makes the first reading match the machine's clock.
    static const DateTime START = ReadMachineClock() - elapsed;
    return START + elapsed;
}

}  // namespace Engine
