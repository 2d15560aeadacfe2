#pragma once

#include "engine/core/Math.h"

namespace QuaternionExtensions {

/// This frame's step of a critically damped turn, the short way round, that takes about `time` seconds. `deriv` is the
/// velocity kept between frames; it starts as zero.
Engine::Quat SmoothDamp(Engine::Quat rot, Engine::Quat target, Engine::Vec4& deriv, float time);

}  // namespace QuaternionExtensions
