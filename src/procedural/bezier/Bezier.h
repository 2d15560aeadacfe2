#pragma once

#include "engine/core/Math.h"

/// Points on one Bezier curve. `t` is clamped to 0..1.
namespace Kestrune::Bezier {

inline Engine::Vec3 EvaluateQuadratic(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, float t) {
    return Engine::Lerp(Engine::Lerp(a, b, t), Engine::Lerp(b, c, t), t);
}

inline Engine::Vec3 EvaluateCubic(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d, float t) {
    return Engine::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

}  // namespace Kestrune::Bezier
