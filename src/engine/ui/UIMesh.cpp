/*
 * Builds quads from rectangles and cuts them along lines. Clipping to a four-cornered shape is a
 * cut along each edge in turn, each working on what the last one left, which is why the shape must
 * be convex.
 */
#include "engine/ui/UIMesh.h"

#include <algorithm>

namespace Engine {

namespace {

UIVertex Between(const UIVertex& a, const UIVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color.ToColor(), b.color.ToColor(), t)};
}

/// Adds what is left of the quad: nothing, one quad, or two when a corner is cut off.
void AddClipped(const UIQuad& quad, Vec2 point, Vec2 normal, std::vector<UIQuad>& result) {
    // Only signs and ratios of these heights are used, so `normal` need not have length 1.
    float heights[4];
    for (int i = 0; i < 4; ++i) heights[i] = glm::dot(quad.corners[i].position - point, normal);
    if (std::ranges::max(heights) <= 0.f) return;
    if (std::ranges::min(heights) >= 0.f) return result.push_back(quad);

    UIVertex kept[8];
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        if (heights[i] >= 0.f) kept[count++] = quad.corners[i];
        // A corner exactly on the line is kept above and adds no crossing here. Heights 3 and -1
        // cross at t = 3 / 4.
        if (heights[i] * heights[next] < 0.f) {
            kept[count++] = Between(quad.corners[i], quad.corners[next], heights[i] / (heights[i] - heights[next]));
        }
    }
    // Fans out from the first corner. Five corners give the quads 0,1,2,3 and 0,3,4,4; three give
    // the triangle 0,1,2,2.
    for (int i = 1; i + 1 < count; i += 2) {
        result.push_back({{kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, count - 1)]}, quad.texture});
    }
}

}  // namespace

void UIMesh::AddQuad(const Rect& rect, Color32 color, Ref<Texture> texture, const Rect& uv) {
    const auto corner = [&](Vec2 at) {
        return UIVertex{glm::mix(rect.Min(), rect.Max(), at), glm::mix(uv.Min(), uv.Max(), at), color};
    };
    quads.push_back({{corner({0.f, 0.f}), corner({0.f, 1.f}), corner({1.f, 1.f}), corner({1.f, 0.f})}, texture});
}

void UIMesh::Clip(Vec2 point, Vec2 normal) {
    static std::vector<UIQuad> s_Kept;
    s_Kept.clear();
    for (const UIQuad& quad : quads) AddClipped(quad, point, normal, s_Kept);
    quads = s_Kept;
}

void UIMesh::Clip(const std::array<Vec2, 4>& corners) {
    const Vec2 rising = corners[2] - corners[0];
    const Vec2 falling = corners[3] - corners[1];
    // Twice the signed area, from the diagonals; its sign tells which way the corners wind and
    // turns the normals inward.
    const float area = rising.x * falling.y - rising.y * falling.x;
    if (area == 0.f) return quads.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = corners[(i + 1) % 4] - corners[i];
        // A zero edge would give a zero normal, make every height 0 and so drop all quads.
        if (edge != Vec2()) Clip(corners[i], Vec2(-edge.y, edge.x) * Sign(area));
    }
}

}  // namespace Engine
