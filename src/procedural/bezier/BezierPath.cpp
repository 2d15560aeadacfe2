/*
 * Puts a curve into a scene object and converts between world space and the curve's own space.
 * Queries go to the curve first and their results are converted on the way out, while positions
 * coming in are converted before the curve sees them. With world space on, both conversions leave
 * points as they are.
 */
#include "procedural/bezier/BezierPath.h"

#include "engine/scene/Transform.h"

namespace Kestrune::Bezier {

using namespace Engine;

void BezierPath::Describe(Fields<BezierPath>& fields) {
    fields.Add("m_DisplayControlPoints", &BezierPath::m_DisplayControlPoints);
    fields.Add("m_UseWorldSpace", &BezierPath::m_UseWorldSpace);
    fields.Add("m_BezierCurve", &BezierPath::m_BezierCurve);
    fields.Add("m_BezierRenderer", &BezierPath::m_BezierRenderer);
}

void BezierPath::OnStart() {
    if (!m_BezierRenderer.ShowRenderer()) return;
    // A line given by the scene is kept, because UpdateRenderer would destroy it and add a default
    // one.
    if (!m_BezierRenderer.Line()) m_BezierRenderer.UpdateRenderer();
    m_BezierRenderer.UpdatePoints();
}

void BezierPath::Reset() {
    CreatePath();
    CreateRenderer();
}

BezierCurve::Segment BezierPath::GetPointsInSegment(int index) const {
    return AllToWorld(m_BezierCurve.GetPointsInSegment(index));
}

// Spacing is measured before conversion, so in object space a scale of 2 puts points 1 apart at 2
// in the world.
std::vector<Vec3> BezierPath::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    return AllToWorld(m_BezierCurve.CalculateEvenlySpacedPoints(spacing, resolution));
}

std::vector<Vec3> BezierPath::CalculateEvenlySpacedPointsInSegment(int segmentIndex) const {
    return AllToWorld(m_BezierCurve.CalculateEvenlySpacedPointsInSegment(segmentIndex));
}

void BezierPath::SplitSegment(Vec3 position, int segmentIndex) {
    m_BezierCurve.SplitSegment(ToCurve(position), segmentIndex);
}

Vec3 BezierPath::ToCurve(Vec3 world) const {
    return m_UseWorldSpace ? world : GetTransform().InverseTransformPoint(world);
}

Vec3 BezierPath::ToWorld(Vec3 point) const {
    return m_UseWorldSpace ? point : GetTransform().TransformPoint(point);
}

}  // namespace Kestrune::Bezier
