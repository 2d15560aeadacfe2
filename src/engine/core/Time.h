#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. It is given from outside (`Runtime::Step`), never read from the machine, so tests run
/// a minute of play in a moment. All values stay the same throughout a frame.
class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    /// A longer frame counts as this long, so that a stall does not turn into a burst of physics steps.
    static constexpr float MAX_DELTA_TIME = 0.1f;

    /// Scaled length of this frame, 0 while the application is paused; inside a fixed step, `FIXED_DELTA_TIME`.
    static float DeltaTime() { return s_InFixedStep ? FIXED_DELTA_TIME : s_DeltaTime; }
    static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    /// Scaled time since the start.
    static double Now() { return s_Now; }
    /// Unscaled time since the start, long frames and pauses counted in full.
    static double RealNow() { return s_RealNow; }
    /// 0 until the first frame begins.
    static std::int64_t FrameCount() { return s_FrameCount; }
    /// How far this frame lies between the last fixed step and the next, 0..1: what bodies are interpolated by.
    static float FixedStepFraction() { return static_cast<float>(s_Unstepped / FIXED_DELTA_TIME); }

    static float Scale() { return s_Scale; }
    /// Takes effect from the next frame. Negative values count as 0.
    static void SetScale(float scale) { s_Scale = scale > 0.f ? scale : 0.f; }

private:
    friend class Runtime;

    static void BeginFrame(double realSeconds, bool paused);
    /// Enters the next fixed step that is due; false when there is none left in this frame.
    static bool NextFixedStep();

    static inline float s_Scale = 1.f;
    static inline float s_DeltaTime = 0.f;
    static inline float s_UnscaledDeltaTime = 0.f;
    static inline double s_Now = 0.0;
    static inline double s_RealNow = 0.0;
    static inline double s_Unstepped = 0.0;
    static inline std::int64_t s_FrameCount = 0;
    static inline bool s_InFixedStep = false;
};

}  // namespace Engine
