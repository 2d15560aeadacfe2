#pragma once

#include "procedural/bezier/BezierCurve.h"
#include "procedural/bezier/BezierRenderer.h"

namespace Kestrune::Bezier {

/// Holds a curve, whose points are in the world or in the object's space. Unless said otherwise, the points that go in
/// and out here are in the world. A renderer that is to show is laid along the curve at start.
class BezierPath final : public Engine::Component {
public:
    static constexpr float SEGMENT_DEFAULT_RESOLUTION = BezierCurve::SEGMENT_DEFAULT_RESOLUTION;

    static void Describe(Engine::Fields<BezierPath>& fields);

    /// Whether tools that edit the path should show its control points.
    bool DisplayControlPoints() const { return m_DisplayControlPoints; }
    void SetDisplayControlPoints(bool display) { m_DisplayControlPoints = display; }
    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace) { m_UseWorldSpace = useWorldSpace; }
    BezierCurve& Curve() { return m_BezierCurve; }
    BezierRenderer& Renderer() { return m_BezierRenderer; }

    /// These go back to the default curve, to the default renderer, and to both.
    void CreatePath() { m_BezierCurve = {}; }
    void CreateRenderer() { m_BezierRenderer = BezierRenderer(*this); }
    void Reset();

    Engine::Vec3 GetPointPosition(int index) const { return ToWorld(m_BezierCurve[index]); }
    BezierCurve::Segment GetPointsInSegment(int index) const;
    std::vector<Engine::Vec3> CalculateEvenlySpacedPoints(float spacing, float resolution) const;
    std::vector<Engine::Vec3> CalculateEvenlySpacedPointsInSegment(int segmentIndex) const;
    void SplitSegment(Engine::Vec3 position, int segmentIndex);
    /// In the curve's own space.
    Engine::Vec3 EvaluateBezier(float t) const { return m_BezierCurve.EvaluateBezier(t); }

    /// From the world to the curve's own space.
    Engine::Vec3 ToCurve(Engine::Vec3 world) const;

private:
    void OnStart() override;
    Engine::Vec3 ToWorld(Engine::Vec3 point) const;

    template <class Points>
    Points AllToWorld(Points points) const {
        for (Engine::Vec3& point : points) point = ToWorld(point);
        return points;
    }

    bool m_DisplayControlPoints = true;
    bool m_UseWorldSpace = true;
    BezierCurve m_BezierCurve;
    BezierRenderer m_BezierRenderer{*this};
};

}  // namespace Kestrune::Bezier
