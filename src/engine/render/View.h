#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

class RenderTexture;

/// What lit shaders know of the scene's light.
struct Lighting {
    Vec3 direction{0.f, -1.f, 0.f};
    Vec3 color;
    Vec3 sky{1.f};
    Vec3 ground{1.f};
    RenderTexture* shadowMap = nullptr;
    Mat4 worldToShadow{1.f};
    float shadowTexel = 0.f;  ///< Its size in the world.

    friend bool operator==(const Lighting&, const Lighting&) = default;
};

/// What stays the same for everything that one camera, blit or overlay draws.
struct View {
    /// A view of a whole target whose world is its pixels.
    static View OfPixels(Vec2i size);

    /// Where a point of the world lands on the target.
    Vec2 ToPixels(Vec3 world) const;
    /// How many of the target's pixels one world unit covers at that point.
    float PixelsPerUnit(Vec3 world) const;

    PixelRect viewport;
    Mat4 viewProjection{1.f};
    Vec3 position;
    Quat rotation;
    bool usesDepth = false;  ///< Without it the depth buffer is neither cleared, tested nor written.
    int pass = 0;            ///< Of each material's shader.
    Lighting lighting;

    friend bool operator==(const View&, const View&) = default;
};

inline Vec2 View::ToPixels(Vec3 world) const {
    const Vec4 clip = viewProjection * Vec4(world, 1.f);
    const Vec2 fraction = Vec2(clip) / std::max(clip.w, 1e-6f) / 2.f + 0.5f;
    return Vec2(viewport.Min()) + fraction * Vec2(viewport.Size());
}

inline float View::PixelsPerUnit(Vec3 world) const {
    const Vec4 up = viewProjection * Vec4(rotation * Vec3(0.f, 1.f, 0.f), 0.f);
    const float w = (viewProjection * Vec4(world, 1.f)).w;
    return std::abs(up.y) / std::max(w, 1e-3f) * viewport.height / 2.f;
}

inline View View::OfPixels(Vec2i size) {
    // Depth plays no part, so that a canvas may turn about any axis without being cut.
    return {.viewport = {0, 0, size.x, size.y},
            .viewProjection = ComposeMatrix({-1.f, -1.f, 0.f}, Quat(), {2.f / Vec2(size), 0.f})};
}

}  // namespace Engine
