/*
 * Computes eased progress from one curve per family. `In` holds the accelerating curves, and
 * `EvaluateEase` derives the out and in-out forms by mirroring and halving them. The order of
 * `Family` must match that of `Ease`, because the family is found by arithmetic.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Engine {

namespace {

/// `Ease` lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas that meet at height 1. At t = 1 / 2.75 the first gives 1, and the second 0.25 +
// 0.75 = 1.
float BounceOut(float t) {
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float middle, float floor) {
        const float offset = t * SPAN - middle;
        return offset * offset + floor;
    };
    if (t < 1.f / SPAN) return arc(0.f, 0.f);
    if (t < 2.f / SPAN) return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float ElasticIn(float t, EaseShape shape) {
    // Below 1 the arcsine would have no value. The phase shift makes the curve reach exactly 1 at
    // t = 1, whatever the amplitude.
    const float amplitude = std::max(shape.overshoot, 1.f);
    const float period = shape.period > 0.f ? shape.period : EaseShape().period;
    const float phase = (t - 1.f) * 2.f * PI / period - std::asin(1.f / amplitude);
    return -amplitude * std::exp2(10.f * (t - 1.f)) * std::sin(phase);
}

float In(Family family, float t, EaseShape shape) {
    switch (family) {
        case Family::Sine: return 1.f - std::cos(t * PI / 2.f);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10.f * (t - 1.f));
        case Family::Circ: return 1.f - std::sqrt(1.f - t * t);
        case Family::Elastic: return ElasticIn(t, shape);
        case Family::Back: return t * t * ((shape.overshoot + 1.f) * t - shape.overshoot);
        // The bounce is written in its out form, so it is mirrored here and mirrored back for
        // `OutBounce`.
        case Family::Bounce: return 1.f - BounceOut(1.f - t);
    }
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t, EaseShape shape) {
    // The ends are answered here because some curves miss them: the exponential one starts at
    // about 0.001.
    if (t <= 0.f || t >= 1.f || ease == Ease::Linear) return Clamp01(t);

    // `InOutCubic` has index 8: 8 / 3 = 2 is `Cubic`, and the remainder 2 means in-out. At t =
    // 0.25 it gives 0.5 cubed, halved, which is 0.0625.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return In(family, t, shape);
    if (index % 3 == 1) return 1.f - In(family, 1.f - t, shape);

    // Each half covers half the way, so it must swing wider to overshoot as far.
    if (family == Family::Back) shape.overshoot *= 1.525f;
    return t < 0.5f ? In(family, 2.f * t, shape) / 2.f : 1.f - In(family, 2.f - 2.f * t, shape) / 2.f;
}

}  // namespace Engine
