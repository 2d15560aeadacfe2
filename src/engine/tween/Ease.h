#pragma once

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// What shapes the back and elastic eases. The others ignore it.
struct EaseShape {
    /// How far a back ease overshoots (the default gives a tenth). For an elastic ease the amplitude, at least 1.
    float overshoot = 1.70158f;
    /// The length of one elastic swing, as a fraction of the whole.
    float period = 0.3f;
};

/// The progress at `t` (clamped to 0..1): exactly 0 at the start and 1 at the end.
float EvaluateEase(Ease ease, float t, EaseShape shape = {});

}  // namespace Engine
