#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Fields.h"

namespace Kestrune::Bezier {

/// An editable chain of cubic segments. Anchors stand at the multiples of 3, with two control points between each two.
/// An open curve of n segments has 3n + 1 points; a closed one has 3n, its last segment ending at point 0.
/// An index that names no point, anchor or segment raises `OutOfRangeError`.
class BezierCurve {
public:
    /// From one anchor to the next.
    static constexpr int POINT_BUFFER_PADDING = 3;
    static constexpr float SEGMENT_DEFAULT_SPACING = 0.1f;
    static constexpr float SEGMENT_DEFAULT_RESOLUTION = 10.f;

    using Segment = std::array<Engine::Vec3, 4>;

    static void Describe(Engine::Fields<BezierCurve>& fields);

    int NumPoints() const { return static_cast<int>(m_Points.size()); }
    int NumSegments() const { return NumPoints() / POINT_BUFFER_PADDING; }
    const std::vector<Engine::Vec3>& Points() const { return m_Points; }
    /// Writing through this changes no other point; see `MovePoint`.
    Engine::Vec3& operator[](int i) { return m_Points[Checked(i)]; }
    Engine::Vec3 operator[](int i) const { return m_Points[Checked(i)]; }
    /// Wraps an index from minus the point count up.
    int LoopIndex(int i) const { return (i + NumPoints()) % NumPoints(); }
    Segment GetPointsInSegment(int i) const;

    bool IsClosed() const { return m_IsClosed; }
    void SetIsClosed(bool closed);
    /// Whether the control points are placed for a smooth curve through the anchors, and cannot be moved.
    bool AutoSetControlPoints() const { return m_AutoSetControlPoints; }
    void SetAutoSetControlPoints(bool automatic);

    /// After the last anchor.
    void AddAnchorPoint(Engine::Vec3 position);
    /// Makes `position` an anchor between the segment's two.
    void SplitSegment(Engine::Vec3 position, int segmentIndex);
    /// Does nothing on an open curve of one segment or a closed one of two.
    void DeleteAnchorPoint(int anchorIndex);
    /// An anchor takes its controls along; a control turns its counterpart to stay in line with it.
    void MovePoint(int i, Engine::Vec3 position);

    void AutoSetAnchorControlPoints(int anchorIndex);
    void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
    void AutoSetAllControlPoints();
    void AutoSetStartAndEndControls();

    /// Points `spacing` apart along the curve, from point 0. `resolution` is the number of samples per unit of length.
    /// Raises `ArgumentError` unless both are above 0.
    std::vector<Engine::Vec3> CalculateEvenlySpacedPoints(float spacing, float resolution) const;
    /// The same for one segment, with the default spacing and resolution.
    std::vector<Engine::Vec3> CalculateEvenlySpacedPointsInSegment(int segmentIndex) const;
    /// From the start to the end as `t` goes from 0 to 1, each segment taking an equal share.
    Engine::Vec3 EvaluateBezier(float t) const;
    /// That far along the polyline, around and around for a closed curve. Raises `OutOfRangeError` without points.
    Engine::Vec3 GetPointAtDistance(std::span<const Engine::Vec3> pathPoints, float pathLength, float distance) const;

private:
    void CheckPointCount();
    int Checked(int i) const;
    void CheckAnchor(int anchorIndex) const;
    void CheckSegment(int segmentIndex) const;
    /// Whether there is a point at that index, wrapping on a closed curve.
    bool Reaches(int i) const { return m_IsClosed || (i >= 0 && i < NumPoints()); }
    Engine::Vec3& Wrapped(int i) { return m_Points[LoopIndex(i)]; }
    std::vector<Engine::Vec3> SpaceEvenly(int firstSegment, int endSegment, float spacing, float resolution) const;

    std::vector<Engine::Vec3> m_Points{{-1.f, 0.f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {1.f, 0.f, 0.f}};
    bool m_IsClosed = false;
    bool m_AutoSetControlPoints = false;
};

}  // namespace Kestrune::Bezier
