/*
 * Carries outlines into body space first and judges size and direction there, so that scaling and
 * mirroring are accounted for. Polygons lose corners that nearly coincide, are made
 * counter-clockwise, and have ears cut off until the rest is convex and has few enough corners for
 * one Box2D shape. Each finished shape is a local handed to the callback, valid only during that
 * call.
 */
#include "engine/physics2d/ShapeBuilder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/physics2d/World2D.h"

namespace Engine {

namespace {

constexpr float MIN_LENGTH = 2.f * b2_linearSlop;

/// Positive for a left turn.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Adds up a fan of triangles from the first corner, positive when counter-clockwise. Fewer than
// three corners give 0.
float SignedArea(std::span<const Vec2> corners) {
    float area = 0.f;
    for (std::size_t i = 2; i < corners.size(); ++i) area += Turn(corners[0], corners[i - 1], corners[i]) / 2.f;
    return area;
}

std::array<Vec2, 3> CornerAt(std::span<const Vec2> corners, std::size_t i) {
    // Adding the size first keeps the unsigned index from wrapping below zero: with 5 corners, the
    // one before 0 is 4.
    return {corners[(i + corners.size() - 1) % corners.size()], corners[i], corners[(i + 1) % corners.size()]};
}

bool IsConvex(std::span<const Vec2> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [a, b, c] = CornerAt(corners, i);
        if (Turn(a, b, c) < 0.f) return false;
    }
    return true;
}

/// An ear is a corner that can be cut off without cutting through the outline.
bool IsEar(std::span<const Vec2> corners, std::size_t i) {
    const auto [a, b, c] = CornerAt(corners, i);
    if (Turn(a, b, c) < 0.f) return false;
    for (const Vec2& point : corners) {
        // The ear's own corners lie on its border and would otherwise rule it out.
        if (point == a || point == b || point == c) continue;
        if (Turn(a, b, point) >= 0.f && Turn(b, c, point) >= 0.f && Turn(c, a, point) >= 0.f) return false;
    }
    return true;
}

}  // namespace

void ShapeBuilder::AddPolygon(std::span<const Vec2> outline) {
    std::vector<Vec2> corners;
    corners.reserve(outline.size());
    for (const Vec2& local : outline) {
        const Vec2 point = ToBody(local);
        const auto isNear = [point](Vec2 other) { return glm::distance(point, other) < MIN_LENGTH; };
        // Compares with all corners kept so far, so a last point that repeats the first is dropped
        // too.
        if (std::ranges::none_of(corners, isNear)) corners.push_back(point);
    }
    // A mirroring scale reverses the outline, and the tests below take a left turn as convex.
    if (SignedArea(corners) < 0.f) std::ranges::reverse(corners);

    // Each round removes one corner, so the loop ends. With a limit of 8, a convex outline of 10
    // corners gives two triangles and an octagon.
    while (corners.size() > b2_maxPolygonVertices || !IsConvex(corners)) {
        std::size_t ear = 0;
        while (ear < corners.size() && !IsEar(corners, ear)) ++ear;
        if (ear == corners.size()) return;
        AddConvex(CornerAt(corners, ear));
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    AddConvex(corners);
}

void ShapeBuilder::AddConvex(std::span<const Vec2> corners) {
    // Also turns away fewer than three corners, and the flat triangle cut off at a straight
    // corner.
    if (SignedArea(corners) < MIN_LENGTH * MIN_LENGTH) return;
    std::array<b2Vec2, b2_maxPolygonVertices> points;
    std::ranges::transform(corners, points.begin(), ToBox2D);
    b2PolygonShape shape;
    shape.Set(points.data(), static_cast<int>(corners.size()));
    m_Add(shape);
}

void ShapeBuilder::AddCircle(float radius) {
    b2CircleShape shape;
    shape.m_p = ToBox2D(ToBody({}));
    // The columns are the scaled axes, and the longer one decides: a radius of 0.5 under a scale
    // of 2 by 3 gives 1.5.
    shape.m_radius = radius * std::max(glm::length(m_LocalToBody[0]), glm::length(m_LocalToBody[1]));
    if (shape.m_radius >= MIN_LENGTH) m_Add(shape);
}

void ShapeBuilder::AddEdges(std::span<const Vec2> points, float radius) {
    if (points.empty()) return;
    Vec2 from = ToBody(points.front());
    for (const Vec2& local : points.subspan(1)) {
        const Vec2 to = ToBody(local);
        // The start stays where it is, so a run of tiny stretches adds up until it is long enough.
        if (glm::distance(from, to) < MIN_LENGTH) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(ToBox2D(from), ToBox2D(to));
        shape.m_radius = std::max(radius, b2_polygonRadius);
        m_Add(shape);
        from = to;
    }
}

}  // namespace Engine
