/*
 * Moves a value along a path at a speed that depends on the ease alone, not on how the points are
 * spaced. When the tween begins, the current value becomes the first point, the path is turned
 * into Bezier segments, and each is cut into pieces whose running lengths are stored. Each update
 * turns progress into a distance, looks up its piece and evaluates the segment there.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <array>

#include "engine/tween/TweenState.h"

namespace Engine {

namespace {

/// Every kind of path is turned into cubic Bezier segments.
using Segment = std::array<Vec3, 4>;

// Control points at the thirds make the point move evenly with t.
Segment Straight(Vec3 from, Vec3 to) {
    return {from, Lerp(from, to, 1.f / 3.f), Lerp(from, to, 2.f / 3.f), to};
}

Vec3 PointOn(const Segment& segment, float t) {
    const float u = 1.f - t;
    return u * u * u * segment[0] + 3.f * u * u * t * segment[1] + 3.f * u * t * t * segment[2] +
           t * t * t * segment[3];
}

std::vector<Segment> Segments(const std::vector<Vec3>& points, PathType type) {
    const std::size_t last = points.size() - 1;
    // A path that returns to its start gets the same tangent at both ends, taken across the seam,
    // so a smooth curve has no kink there.
    const bool closed = last > 1 && points.front() == points.back();
    const auto tangent = [&](std::size_t i) {
        if (i > 0 && i < last) return (points[i + 1] - points[i - 1]) / 2.f;
        if (closed) return (points[1] - points[last - 1]) / 2.f;
        return i == 0 ? points[1] - points[0] : points[last] - points[last - 1];
    };

    std::vector<Segment> segments;
    for (std::size_t i = 0; i < last; ++i) {
        if (type == PathType::CatmullRom) {
            // A Bezier control point lies a third of the tangent away from its end.
            segments.push_back(
                {points[i], points[i] + tangent(i) / 3.f, points[i + 1] - tangent(i + 1) / 3.f, points[i + 1]});
        } else if (type == PathType::CubicBezier && i + 3 <= last) {
            // Each segment takes two control points and an end point, and starts where the last
            // one ended. Points left over are joined by straight lines: with six points, 0 to 3
            // form a curve, then 3-4 and 4-5 are straight.
            segments.push_back({points[i], points[i + 1], points[i + 2], points[i + 3]});
            i += 2;
        } else {
            segments.push_back(Straight(points[i], points[i + 1]));
        }
    }
    return segments;
}

class PathState final : public TweenState {
public:
    // The resolution is at least 1, since `PointAt` divides by it.
    PathState(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> points, float duration,
              PathType type, int resolution)
        : TweenState(duration),
          m_Get(std::move(get)),
          m_Set(std::move(set)),
          m_Points(std::move(points)),
          m_Type(type),
          m_Resolution(static_cast<std::size_t>(std::max(resolution, 1))) {}

private:
    void Begin() override {
        // Read now rather than at construction, so the path starts from the value of this moment.
        // It also ensures that there is at least one point.
        m_Points.insert(m_Points.begin(), m_Get());
        m_Segments = Segments(m_Points, m_Type);

        Vec3 previous = m_Points.front();
        // Holds one entry more than there are pieces: two segments at resolution 10 give 21.
        m_Distances = {0.f};
        for (const Segment& segment : m_Segments) {
            for (std::size_t piece = 1; piece <= m_Resolution; ++piece) {
                const Vec3 point = PointOn(segment, static_cast<float>(piece) / static_cast<float>(m_Resolution));
                m_Distances.push_back(m_Distances.back() + glm::distance(previous, point));
                previous = point;
            }
        }
    }

    void Apply(float progress, int increments) override {
        // Each increment shifts the path by its whole displacement, so a repeat goes on where the
        // last one ended. A path of 3 along x is moved by 6 for two increments.
        const Vec3 offset = (m_Points.back() - m_Points.front()) * static_cast<float>(increments);
        // Progress beyond 0..1, as from an ease that overshoots, stops at the ends of the path.
        m_Set(PointAt(Clamp01(progress) * m_Distances.back()) + offset);
    }

    Vec3 PointAt(float distance) const {
        // Finds the first entry beyond the distance, which skips pieces of no length, so the
        // interpolation below has a real span. The end of the path, and a path of one point, have
        // no such entry.
        const auto next = std::ranges::upper_bound(m_Distances, distance);
        if (next == m_Distances.end()) return m_Points.back();
        const auto piece = static_cast<std::size_t>(next - m_Distances.begin() - 1);
        // At resolution 10, halfway through piece 13 means segment 1 at t = 3.5 / 10 = 0.35.
        const float pieces = static_cast<float>(piece % m_Resolution) + InverseLerp(next[-1], *next, distance);
        return PointOn(m_Segments[piece / m_Resolution], pieces / static_cast<float>(m_Resolution));
    }

    std::function<Vec3()> m_Get;
    std::function<void(Vec3)> m_Set;
    std::vector<Vec3> m_Points;
    PathType m_Type;
    std::size_t m_Resolution;
    std::vector<Segment> m_Segments;
    std::vector<float> m_Distances;  ///< From the start to the end of each piece.
};

}  // namespace

Tween TweenAlongPath(Owner target, std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> points,
                     float duration, PathType type, int resolution) {
    return TweenState::Start(
        std::make_unique<PathState>(std::move(get), std::move(set), std::move(points), duration, type, resolution),
        target);
}

}  // namespace Engine
