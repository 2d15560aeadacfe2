/*
 * Turns a list of points into a flat, smooth-edged strip of triangles that faces the view. Each
 * draw collects the points into a world-space path, then walks it once, adding cross-sections for
 * caps and corners to a ribbon that goes to the painter at the end. Path and ribbon are static,
 * shared by all lines and refilled at each draw, so their memory is reused.
 */
#include "engine/render/LineRenderer.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Steps in a cap's quarter turn, 90 / 8 = 11.25 degrees each, and in the whole turn of a round
// corner.
constexpr int CAP_SEGMENTS = 8;
/// The most that a sharp corner reaches out, in half widths.
constexpr float MITER_LIMIT = 2.5f;
/// With round corners, turns whose cosine is below this get an arc instead of a miter.
constexpr float GENTLE_TURN = 0.9f;

/// A strip of cross-sections. Each has four vertices: the outer two are clear and lie a pixel beyond the inner two,
/// which is what smooths the edges.
class Ribbon {
public:
    // The one-pixel fade is centred on the true edge: half width 0.05 and pixel 0.01 give inner
    // 0.045 and outer 0.055. A line thinner than a pixel gets fainter instead of narrower: half
    // width 0.002 gives inner 0, outer 0.01 and coverage 0.4.
    void Begin(float halfWidth, float pixel) {
        m_Vertices.clear();
        m_Indices.clear();
        m_Inner = std::max(halfWidth - pixel / 2.f, 0.f);
        m_Outer = m_Inner + pixel;
        m_Coverage = std::min(2.f * halfWidth / pixel, 1.f);
    }

    /// `left` and `right` are in half widths from the point.
    void Add(Vec3 point, Vec3 left, Vec3 right, float u, Color color) {
        const auto first = static_cast<std::uint32_t>(m_Vertices.size());
        color.a *= m_Coverage;
        Push(point + right * m_Outer, {u, 0.f}, color.WithAlpha(0.f));
        Push(point + right * m_Inner, {u, 0.f}, color);
        Push(point + left * m_Inner, {u, 1.f}, color);
        Push(point + left * m_Outer, {u, 1.f}, color.WithAlpha(0.f));
        // Three quads join this section to the one added before it, so sections must come in path
        // order. With first = 4, i = 4 gives the triangles 0 1 5 and 0 5 4.
        for (std::uint32_t i = first; first > 0 && i < first + 3; ++i) {
            m_Indices.insert(m_Indices.end(), {i - 4, i - 3, i + 1, i - 4, i + 1, i});
        }
    }

    /// The half disc before a line's start or after its end.
    void AddCap(Vec3 point, Vec3 left, Vec3 outward, bool atStart, float u, Color color) {
        // Runs from the tip to the wide side at the start, and back at the end. The full-width
        // section is left out here, because the point's own section supplies it.
        for (int i = 0; i < CAP_SEGMENTS; ++i) {
            const float angle = (atStart ? i : CAP_SEGMENTS - 1 - i) * PI / 2.f / CAP_SEGMENTS;
            const Vec3 along = outward * std::cos(angle), across = left * std::sin(angle);
            Add(point, along + across, along - across, u, color);
        }
    }

    void Draw(Painter& painter, const Paint& paint) const { painter.Triangles(paint, m_Vertices, m_Indices); }

private:
    void Push(Vec3 position, Vec2 uv, Color color) { m_Vertices.push_back({position, uv, color, {uv, 0.f, 0.f}}); }

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    float m_Inner = 0.f, m_Outer = 0.f, m_Coverage = 1.f;
};

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("positions", &LineRenderer::m_Positions);
    fields.Add("worldSpace", &LineRenderer::m_WorldSpace);
    fields.Add("loop", &LineRenderer::m_Loop);
    fields.Add("round", &LineRenderer::m_Round);
    fields.Add("width", &LineRenderer::m_Width);
    fields.Add("tileLength", &LineRenderer::m_TileLength);
    fields.Add("startColor", &LineRenderer::m_StartColor);
    fields.Add("endColor", &LineRenderer::m_EndColor);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw OutOfRangeError("A line cannot have fewer than no points.");
    m_Positions.resize(count);
}

void LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= PositionCount()) throw OutOfRangeError(fmt::format("The line has no point {}.", index));
}

Vec3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return m_Positions[index];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    CheckIndex(index);
    m_Positions[index] = position;
}

void LineRenderer::SetColors(Color start, Color end) {
    m_StartColor = start;
    m_EndColor = end;
}

Vec3 LineRenderer::InWorld(Vec3 position) const {
    return m_WorldSpace ? position : GetTransform().TransformPoint(position);
}

Bounds LineRenderer::WorldBounds() const {
    const Vec3 first = m_Positions.empty() ? GetTransform().Position() : InWorld(m_Positions[0]);
    Bounds bounds{first, first};
    for (Vec3 position : m_Positions) bounds.Encapsulate(InWorld(position));
    const Vec3 margin(m_Width / 2.f, m_Width / 2.f, 0.f);
    return {bounds.min - margin, bounds.max + margin};
}

float LineRenderer::CollectPath(std::vector<Vec3>& path) const {
    path.clear();
    float length = 0.f;
    // A loop takes one more pass, which the modulo brings back to the first point. Without points
    // the body does not run, so there is no modulo by zero.
    for (int i = 0; i < PositionCount() + (m_Loop && PositionCount() > 0); ++i) {
        const Vec3 point = InWorld(m_Positions[i % PositionCount()]);
        const float step = path.empty() ? 0.f : glm::distance(path.back(), point);
        if (path.empty() || step > 1e-4f) path.push_back(point);
        length += step;
    }
    return length;
}

void LineRenderer::Draw(Painter& painter) {
    static std::vector<Vec3> path;
    static Ribbon ribbon;
    const float length = CollectPath(path);
    if (m_Width <= 0.f || path.empty() || (path.size() == 1 && !m_Round)) return;

    const Vec3 forward = painter.ViewRotation() * Vec3(0.f, 0.f, 1.f);
    const int last = static_cast<int>(path.size()) - 1;
    const bool closed = m_Loop && last > 0;
    // The unit vector across a segment, as seen in the view. A loop wraps around: with last = 4,
    // segment -1 becomes 3 and 4 becomes 0. An open line reuses its end segments, so `before`
    // equals `after` there. A single point takes the view's up.
    const auto leftOf = [&](int segment) {
        if (last == 0) return painter.ViewRotation() * Vec3(0.f, 1.f, 0.f);
        segment = closed ? (segment + last) % last : Clamp(segment, 0, last - 1);
        return Normalized(glm::cross(forward, path[segment + 1] - path[segment]));
    };

    ribbon.Begin(m_Width / 2.f, 1.f / std::max(painter.PixelsPerUnit(path[last / 2]), 1e-3f));
    float travelled = 0.f;
    for (int i = 0; i <= last; ++i) {
        if (i > 0) travelled += glm::distance(path[i - 1], path[i]);
        const float fraction = length > 0.f ? travelled / length : 0.f;
        const float u = m_TileLength > 0.f ? travelled / m_TileLength : fraction;
        const Color color = Lerp(m_StartColor, m_EndColor, fraction);
        const Vec3 before = leftOf(i - 1), after = leftOf(i);
        const bool capped = m_Round && !closed;

        // Crossing with the view axis gives the direction back out of the start; the end cap swaps
        // the operands to point onward. A single round point gets both caps and becomes a disc.
        if (capped && i == 0) ribbon.AddCap(path[i], after, glm::cross(forward, after), true, u, color);
        if (m_Round && glm::dot(before, after) < GENTLE_TURN) {
            // The angle is signed about the view axis, so the arc turns the way the line does.
            const float turn = std::atan2(glm::dot(glm::cross(before, after), forward), glm::dot(before, after));
            for (int step = 0; step <= CAP_SEGMENTS; ++step) {
                const Vec3 left = glm::angleAxis(turn * step / CAP_SEGMENTS, forward) * before;
                ribbon.Add(path[i], left, -left, u, color);
            }
        } else {
            const Vec3 middle = Normalized(before + after);
            // Dividing by the cosine of half the turn keeps the ribbon's width through the corner:
            // a right angle gives 1 / 0.707 = 1.41. The limit takes over when the cosine falls
            // below 1 / 2.5 = 0.4.
            const Vec3 left = middle / std::max(glm::dot(middle, after), 1.f / MITER_LIMIT);
            ribbon.Add(path[i], left, -left, u, color);
        }
        if (capped && i == last) ribbon.AddCap(path[i], before, glm::cross(before, forward), false, u, color);
    }

    const Paint paint = PaintOf();
    if (m_TileLength > 0.f && paint.material && paint.material->MainTexture()) {
        // This changes the texture itself, so whatever else draws with it repeats too.
        paint.material->MainTexture()->SetWrap(TextureWrap::Repeat);
    }
    ribbon.Draw(painter, paint);
}

}  // namespace Engine
