#pragma once

#include "engine/render/LineRenderer.h"

namespace Kestrune::Bezier {

class BezierPath;

/// Shows a `BezierPath` with a line renderer on the path's object. A scene that wants another look than the default
/// gives it one as "m_LineRenderer".
class BezierRenderer {
public:
    static constexpr float MIN_RENDERER_POINT_DISTANCE = 0.05f;
    static constexpr float MAX_RENDERER_POINT_DISTANCE = 5.f;
    static constexpr float DEFAULT_RENDERER_WIDTH = 0.2f;

    static void Describe(Engine::Fields<BezierRenderer>& fields);

    explicit BezierRenderer(BezierPath& path);

    BezierPath& GetPath() const;
    bool ShowRenderer() const { return m_ShowRenderer; }
    /// Also calls `UpdateRenderer`.
    void SetShowRenderer(bool show);
    /// Between two points of the line, within the two bounds above.
    float RendererPointDistance() const;
    void SetRendererPointDistance(float distance) { m_RendererPointDistance = distance; }
    Engine::Ref<Engine::LineRenderer> Line() const { return m_LineRenderer; }

    /// Destroys every line renderer of the path's object and, when showing, adds a new one.
    void UpdateRenderer();
    /// Lays the line along the curve as it is now.
    void UpdatePoints();

private:
    bool m_ShowRenderer = false;
    float m_RendererPointDistance = 1.f;
    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    Engine::Ref<BezierPath> m_BezierPath;
};

}  // namespace Kestrune::Bezier
