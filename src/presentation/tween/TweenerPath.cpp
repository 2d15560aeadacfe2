/*
 * Turns offsets, given as a list or looked up by enumerator, into a closed trip around the
 * object's position, in the same space that `Remember` read that position from.
 */
#include "presentation/tween/TweenerPath.h"

#include <algorithm>
#include <map>

#include "engine/core/Errors.h"
#include "engine/tween/TransformTweens.h"
#include "presentation/tween/TweenExtensions.h"

namespace Kestrune::Tweeners {

using namespace Engine;

namespace {

// The figure eight leaves out its closing point, as `Build` appends the start; the (0, 0) in the
// middle is the crossing.
std::vector<Vec3> PointsOf(TweenerPath::Path path) {
    // clang-format off
    static const std::map<TweenerPath::Path, std::vector<Vec2>> PREFINED_PATHS{
        {TweenerPath::Path::Infinite8Loop,
         {{-0.5, -0.6}, {-1, -1}, {-1.75, -0.75}, {-2, 0}, {-1.75, 0.75}, {-1, 1}, {-0.5, 0.6}, {0, 0},
          {0.5, -0.6}, {1, -1}, {1.75, -0.75}, {2, 0}, {1.75, 0.75}, {1, 1}, {0.5, 0.6}}}};
    // clang-format on

    const auto found = PREFINED_PATHS.find(path);
    if (found == PREFINED_PATHS.end()) throw KeyNotFoundError("[Tweener] There is no such built-in path");
    std::vector<Vec3> points;
    for (Vec2 point : found->second) points.emplace_back(point, 0.f);
    return points;
}

}  // namespace

TweenerPath::TweenerPath(std::vector<Vec3> path, PathType pathType, bool reverse, float amplitude, float duration,
                         TweenerSpace space)
    : TweenerPositionBase(space),
      m_OriginalPath(std::move(path)),
      m_PathType(pathType),
      m_Reverse(reverse),
      m_Amplitude(amplitude),
      m_Duration(duration) {}

TweenerPath::TweenerPath(Path path, PathType pathType, bool reverse, float amplitude, float duration,
                         TweenerSpace space)
    : TweenerPath(PointsOf(path), pathType, reverse, amplitude, duration, space) {}

Tween TweenerPath::Build(Transform& transform) {
    const Vec3 start = Remember(transform);
    std::vector<Vec3> points;
    // With a start of (10, 0, 0) and an amplitude of 2, the offset (0.5, -0.6, 0) becomes the
    // point (11, -1.2, 0).
    for (Vec3 offset : m_OriginalPath) points.push_back(start + offset * m_Amplitude);
    // Reversed before the start is added, so the trip still ends where it began.
    if (m_Reverse) std::ranges::reverse(points);
    points.push_back(start);

    // A rect follows the path by its anchored position whatever the space type, matching what
    // `Remember` returned.
    if (RectTransform* rect = transform.AsRect()) {
        return TweenHelpers::TweenExtensions::DOAnchorPath(rect, std::move(points), m_Duration, m_PathType);
    }
    const auto follow = m_SpaceType == TweenerSpace::Global ? TweenPath : TweenLocalPath;
    return follow(transform, std::move(points), m_Duration, m_PathType);
}

}  // namespace Kestrune::Tweeners
