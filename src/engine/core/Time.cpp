/*
 * Advances the clocks once a frame and pays out the scaled time in fixed steps: `NextFixedStep` is
 * to be repeated until it returns false, and the remainder waits for the next frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(double realSeconds, bool paused) {
    const double counted = paused ? 0.0 : std::min<double>(realSeconds, MAX_DELTA_TIME);
    const double scaled = counted * s_Scale;
    ++s_FrameCount;
    // Real time takes the full length, even when paused or capped.
    s_RealNow += realSeconds;
    s_UnscaledDeltaTime = static_cast<float>(counted);
    s_DeltaTime = static_cast<float>(scaled);
    s_Now += scaled;
    s_Unstepped += scaled;
}

bool Time::NextFixedStep() {
    s_InFixedStep = s_Unstepped >= FIXED_DELTA_TIME;
    if (s_InFixedStep) s_Unstepped -= FIXED_DELTA_TIME;
    return s_InFixedStep;
}

}  // namespace Engine
