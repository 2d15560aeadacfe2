/*
 * Draws a path by sampling it into a line renderer on the same object. UpdateRenderer replaces the
 * component and UpdatePoints fills it, so a new line needs both calls, in that order.
 */
#include "procedural/bezier/BezierRenderer.h"

#include "procedural/bezier/BezierPath.h"

namespace Kestrune::Bezier {

using namespace Engine;

void BezierRenderer::Describe(Fields<BezierRenderer>& fields) {
    fields.Add("m_ShowRenderer", &BezierRenderer::m_ShowRenderer);
    fields.Add("m_RendererPointDistance", &BezierRenderer::m_RendererPointDistance);
    fields.Add("m_LineRenderer", &BezierRenderer::m_LineRenderer);
}

BezierRenderer::BezierRenderer(BezierPath& path) : m_BezierPath(path) {}

BezierPath& BezierRenderer::GetPath() const {
    return *m_BezierPath;
}

void BezierRenderer::SetShowRenderer(bool show) {
    m_ShowRenderer = show;
    UpdateRenderer();
}

float BezierRenderer::RendererPointDistance() const {
    // The lower bound also keeps a distance of 0 from being refused by the curve.
    return Clamp(m_RendererPointDistance, MIN_RENDERER_POINT_DISTANCE, MAX_RENDERER_POINT_DISTANCE);
}

void BezierRenderer::UpdateRenderer() {
    SceneObject& object = GetPath().Object();
    // Done before the new line is added, or that would be destroyed as well.
    for (Ref<LineRenderer> line : object.GetComponents<LineRenderer>()) DestroyImmediate(line);
    if (!m_ShowRenderer) return;
    m_LineRenderer = object.AddComponent<LineRenderer>();
    m_LineRenderer->SetWidth(DEFAULT_RENDERER_WIDTH);
}

void BezierRenderer::UpdatePoints() {
    if (!m_LineRenderer) return;
    BezierPath& path = GetPath();
    const BezierCurve& curve = path.Curve();
    std::vector<Vec3> points =
        path.CalculateEvenlySpacedPoints(RendererPointDistance(), BezierPath::SEGMENT_DEFAULT_RESOLUTION);
    // The samples can stop short of the end: a length of 2.5 at spacing 1 gives points at 0, 1 and
    // 2, and this adds the one at 2.5.
    points.push_back(path.GetPointPosition(curve.IsClosed() ? 0 : curve.NumPoints() - 1));
    m_LineRenderer->SetPositions(points);
    m_LineRenderer->SetLoop(curve.IsClosed());
}

}  // namespace Kestrune::Bezier
