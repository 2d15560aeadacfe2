#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

enum class PathType {
    Linear,
    CatmullRom,   ///< A smooth curve through the points; smooth at the start too when it ends there.
    CubicBezier,  ///< Two controls and then a point to pass, in turn. Points left over are joined by straight lines.
};

inline constexpr int DEFAULT_PATH_RESOLUTION = 10;

/// Moves a position from where it is at the start along the points, at an even speed before easing. `resolution` is the
/// number of pieces that each curved segment is measured in, at least 1.
Tween TweenAlongPath(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> points,
                     float duration, PathType type = PathType::Linear, int resolution = DEFAULT_PATH_RESOLUTION);

}  // namespace Engine
