/*
 * Restores an animator's parameters to their defaults, and measures and time-reverses keyframe
 * curves.
 */
#include "foundation/core/AnimationExtensions.h"

#include <ranges>

namespace AnimationExtensions {

using namespace Engine;

void Reset(Animator& animator, std::optional<AnimatorParameterType> type) {
    for (const auto& parameter : animator.Controller().Parameters()) {
        if (!type || parameter.type == type) animator.Set(parameter.name, parameter.defaultValue);
    }
}

float GetDuration(const Curve& curve) {
    if (curve.Keys().empty()) throw OutOfRangeError("The curve has no keys");
    return curve.Keys().back().time;
}

Curve Reverse(const Curve& curve) {
    const float duration = GetDuration(curve);
    std::vector<Keyframe> keys;
    // Walking backwards keeps the new times ascending: keys at 0, 1 and 3 become 0, 2 and 3.
    // Mirroring time swaps each key's in and out sides and negates the slopes, but not the
    // weights.
    for (const Keyframe& key : curve.Keys() | std::views::reverse) {
        keys.push_back({.time = duration - key.time,
                        .value = key.value,
                        .inTangent = -key.outTangent,
                        .outTangent = -key.inTangent,
                        .inWeight = key.outWeight,
                        .outWeight = key.inWeight});
    }
    return Curve(std::move(keys));
}

}  // namespace AnimationExtensions
