/*
 * Keeps a chain of cubic segments as one flat list of points, which it edits and samples. Edits
 * add or remove points in threes, except that opening or closing the loop changes the count by one
 * or two, so anchors stay at multiples of 3. With automatic controls on, adding or moving an
 * anchor also recomputes the controls around it. Sampling reads whole segments through
 * GetPointsInSegment, which takes care of the wrap on a closed curve.
 */
#include "procedural/bezier/BezierCurve.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "procedural/bezier/Bezier.h"

namespace Kestrune::Bezier {

using namespace Engine;

namespace {

constexpr int STRIDE = BezierCurve::POINT_BUFFER_PADDING;

Vec3 Mirrored(Vec3 point, Vec3 through) {
    return 2.f * through - point;
}

}  // namespace

void BezierCurve::Describe(Fields<BezierCurve>& fields) {
    fields.Add("m_Points", &BezierCurve::m_Points);
    fields.Add("m_IsClosed", &BezierCurve::m_IsClosed);
    fields.Add("m_AutoSetControlPoints", &BezierCurve::m_AutoSetControlPoints);
    fields.AfterLoad(&BezierCurve::CheckPointCount);
}

// Runs after loading, because other methods index points such as m_Points[2] without a check.
// Seven points make an open curve of two segments, six a closed one.
void BezierCurve::CheckPointCount() {
    if (NumSegments() < 1 || NumPoints() % STRIDE != (m_IsClosed ? 0 : 1)) {
        throw FormatError("A curve of n segments has 3n + 1 points, or 3n when it is closed.");
    }
}

int BezierCurve::Checked(int i) const {
    if (i < 0 || i >= NumPoints()) throw OutOfRangeError(fmt::format("The curve has no point {}.", i));
    return i;
}

void BezierCurve::CheckAnchor(int anchorIndex) const {
    if (Checked(anchorIndex) % STRIDE != 0)
        throw OutOfRangeError(fmt::format("Point {} is not an anchor.", anchorIndex));
}

void BezierCurve::CheckSegment(int segmentIndex) const {
    if (segmentIndex < 0 || segmentIndex >= NumSegments())
        throw OutOfRangeError(fmt::format("The curve has no segment {}.", segmentIndex));
}

// The wrap matters for the last segment of a closed curve: with 6 points, segment 1 is points 3,
// 4, 5 and 0.
BezierCurve::Segment BezierCurve::GetPointsInSegment(int i) const {
    CheckSegment(i);
    const int first = i * STRIDE;
    return {m_Points[first], m_Points[first + 1], m_Points[first + 2], m_Points[LoopIndex(first + STRIDE)]};
}

void BezierCurve::SetIsClosed(bool closed) {
    if (std::exchange(m_IsClosed, closed) == closed) return;
    if (!closed) {
        // A loop of one segment has no closing segment to give up, so it gets an end of its own instead.
        NumSegments() > 1 ? m_Points.resize(m_Points.size() - 2) : m_Points.push_back(m_Points.front());
        if (m_AutoSetControlPoints) AutoSetStartAndEndControls();
        return;
    }
    // Two controls join the last anchor to point 0. Each mirrors the control on its anchor's other
    // side, so the curve runs smoothly through both. Four points become six.
    m_Points.insert(m_Points.end(), {Mirrored(Wrapped(-2), Wrapped(-1)), Mirrored(m_Points[1], m_Points[0])});
    if (!m_AutoSetControlPoints) return;
    AutoSetAnchorControlPoints(0);
    AutoSetAnchorControlPoints(NumPoints() - STRIDE);
}

void BezierCurve::SetAutoSetControlPoints(bool automatic) {
    if (std::exchange(m_AutoSetControlPoints, automatic) != automatic && automatic) AutoSetAllControlPoints();
}

void BezierCurve::AddAnchorPoint(Vec3 position) {
    // The last segment of a closed curve leads back to point 0, so splitting it makes the new
    // anchor the last one.
    if (m_IsClosed) return SplitSegment(position, NumSegments() - 1);
    const Vec3 control = Mirrored(Wrapped(-2), Wrapped(-1));
    m_Points.insert(m_Points.end(), {control, (control + position) / 2.f, position});
    if (m_AutoSetControlPoints) AutoSetAllAffectedControlPoints(NumPoints() - 1);
}

void BezierCurve::SplitSegment(Vec3 position, int segmentIndex) {
    CheckSegment(segmentIndex);
    const int anchor = (segmentIndex + 1) * STRIDE;
    // Goes between the segment's two controls: splitting segment 0 puts the new anchor at 3 and
    // moves the old second control to 5. The empty vectors only hold places, which the next line
    // fills.
    m_Points.insert(m_Points.begin() + anchor - 1, {Vec3(), position, Vec3()});
    m_AutoSetControlPoints ? AutoSetAllAffectedControlPoints(anchor) : AutoSetAnchorControlPoints(anchor);
}

void BezierCurve::DeleteAnchorPoint(int anchorIndex) {
    CheckAnchor(anchorIndex);
    if (NumSegments() <= (m_IsClosed ? 2 : 1)) return;
    // Old point 3 becomes the start, so the last control, which leads into the start, takes over
    // point 2 before that is erased.
    if (anchorIndex == 0 && m_IsClosed) m_Points.back() = m_Points[2];
    // An anchor goes with the control on either side. The clamp shifts this at an open curve's
    // ends: of 7 points, deleting anchor 0 erases 0 to 2, and deleting anchor 6 erases 4 to 6.
    const auto first = m_Points.begin() + Clamp(anchorIndex - 1, 0, NumPoints() - STRIDE);
    m_Points.erase(first, first + STRIDE);
}

void BezierCurve::MovePoint(int i, Vec3 position) {
    const bool isAnchor = Checked(i) % STRIDE == 0;
    if (m_AutoSetControlPoints && !isAnchor) return;
    const Vec3 shift = position - std::exchange(m_Points[i], position);
    if (m_AutoSetControlPoints) return AutoSetAllAffectedControlPoints(i);

    if (isAnchor) {
        for (const int control : {i - 1, i + 1}) {
            if (Reaches(control)) Wrapped(control) += shift;
        }
        return;
    }
    // Control 4 belongs to anchor 3 and faces control 2; control 5 belongs to anchor 6 and faces
    // control 7.
    const int toAnchor = i % STRIDE == 1 ? -1 : 1;
    if (!Reaches(i + 2 * toAnchor)) return;
    const Vec3 anchor = Wrapped(i + toAnchor);
    Vec3& counterpart = Wrapped(i + 2 * toAnchor);
    // Only the direction changes; the counterpart keeps its own distance from the anchor.
    counterpart = anchor + Normalized(anchor - position) * glm::distance(anchor, counterpart);
}

void BezierCurve::AutoSetAnchorControlPoints(int anchorIndex) {
    CheckAnchor(anchorIndex);
    const Vec3 anchor = m_Points[anchorIndex];
    const auto toNeighbour = [&](int side) {
        const int neighbour = anchorIndex + side * STRIDE;
        return Reaches(neighbour) ? Wrapped(neighbour) - anchor : Vec3();
    };
    // For an anchor at x = 0 with neighbours at x = -2 and x = 4, the heading is +x and the
    // controls land at -1 and 2, half of each distance.
    const Vec3 heading = Normalized(Normalized(toNeighbour(1)) - Normalized(toNeighbour(-1)));
    for (const int side : {-1, 1}) {
        if (Reaches(anchorIndex + side))
            Wrapped(anchorIndex + side) = anchor + heading * (side * glm::length(toNeighbour(side)) / 2.f);
    }
}

void BezierCurve::AutoSetAllAffectedControlPoints(int updatedAnchorIndex) {
    CheckAnchor(updatedAnchorIndex);
    for (const int anchor : {updatedAnchorIndex - STRIDE, updatedAnchorIndex, updatedAnchorIndex + STRIDE}) {
        if (Reaches(anchor)) AutoSetAnchorControlPoints(LoopIndex(anchor));
    }
    AutoSetStartAndEndControls();
}

void BezierCurve::AutoSetAllControlPoints() {
    for (int anchor = 0; anchor < NumPoints(); anchor += STRIDE) AutoSetAnchorControlPoints(anchor);
    AutoSetStartAndEndControls();
}

// Must run after the anchors' own controls are set, since each end control is placed halfway
// between its anchor and the segment's other control.
void BezierCurve::AutoSetStartAndEndControls() {
    if (m_IsClosed) return;
    m_Points[1] = (m_Points[0] + m_Points[2]) / 2.f;
    Wrapped(-2) = (Wrapped(-1) + Wrapped(-3)) / 2.f;
}

std::vector<Vec3> BezierCurve::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    // Written as a negation so that NaN is refused too. A spacing of 0 would keep the inner loop
    // of SpaceEvenly from ending.
    if (!(spacing > 0.f && resolution > 0.f)) throw ArgumentError("The spacing and the resolution must be above 0.");
    return SpaceEvenly(0, NumSegments(), spacing, resolution);
}

std::vector<Vec3> BezierCurve::CalculateEvenlySpacedPointsInSegment(int segmentIndex) const {
    CheckSegment(segmentIndex);
    return SpaceEvenly(segmentIndex, segmentIndex + 1, SEGMENT_DEFAULT_SPACING, SEGMENT_DEFAULT_RESOLUTION);
}

std::vector<Vec3> BezierCurve::SpaceEvenly(int firstSegment, int endSegment, float spacing, float resolution) const {
    Vec3 previous = m_Points[firstSegment * STRIDE];
    std::vector<Vec3> points{previous};
    float travelled = 0.f;
    for (int segment = firstSegment; segment < endSegment; ++segment) {
        const auto [p0, p1, p2, p3] = GetPointsInSegment(segment);
        const float net = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
        // Estimates the length from above: a straight segment of length 3 counts as 3 + 3 / 2 =
        // 4.5, which at resolution 10 gives 45 samples.
        const int divisions = CeilToInt((glm::distance(p0, p3) + net / 2.f) * resolution);
        for (int i = 0; i < divisions; ++i) {
            const Vec3 sample = EvaluateCubic(p0, p1, p2, p3, (i + 1.f) / divisions);
            // With spacing 1, 0.8 travelled and a step of 0.5, the total is 1.3, so a point goes
            // 0.3 back from the sample. The 0.3 carries over, even into the next segment.
            for (travelled += glm::distance(previous, sample); travelled >= spacing;) {
                travelled -= spacing;
                points.push_back(sample + Normalized(previous - sample) * travelled);
            }
            previous = sample;
        }
    }
    return points;
}

Vec3 BezierCurve::EvaluateBezier(float t) const {
    const float along = Clamp01(t) * NumSegments();
    // With two segments, t = 0.75 is halfway along segment 1. At t = 1 the minimum keeps the last
    // segment, evaluated at its end.
    const int segment = std::min(FloorToInt(along), NumSegments() - 1);
    const auto [p0, p1, p2, p3] = GetPointsInSegment(segment);
    return EvaluateCubic(p0, p1, p2, p3, along - segment);
}

Vec3 BezierCurve::GetPointAtDistance(std::span<const Vec3> pathPoints, float pathLength, float distance) const {
    if (pathPoints.empty()) throw OutOfRangeError("The path has no points.");
    if (m_IsClosed && pathLength > 0.f) distance = std::fmod(distance, pathLength);
    float start = 0.f;
    for (std::size_t i = 1; i < pathPoints.size(); ++i) {
        const float end = start + glm::distance(pathPoints[i - 1], pathPoints[i]);
        if (end >= distance) return Lerp(pathPoints[i - 1], pathPoints[i], InverseLerp(start, end, distance));
        start = end;
    }
    return pathPoints.back();
}

}  // namespace Kestrune::Bezier
