#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace Engine {

class Texture;

struct UIVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

/// The corners in the order bottom-left, top-left, top-right, bottom-right. A triangle repeats its last corner.
struct UIQuad {
    UIVertex corners[4];
    Ref<Texture> texture;  ///< False for plain colour.
};

/// What a graphic draws, in its rectangle's local space: convex quads, later ones on top.
struct UIMesh {
    void AddQuad(const Rect& rect, Color32 color, Ref<Texture> texture = {}, const Rect& uv = {0.f, 0.f, 1.f, 1.f});
    /// Cuts away what lies behind the line through `point`; `normal` points to the side that stays.
    void Clip(Vec2 point, Vec2 normal);
    /// Cuts away what lies outside the convex shape with these corners.
    void Clip(const std::array<Vec2, 4>& corners);

    std::vector<UIQuad> quads;
};

}  // namespace Engine
