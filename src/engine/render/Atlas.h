#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A part of a texture.
struct TextureRegion {
    Ref<Texture> texture;
    Rect uv{0.f, 0.f, 1.f, 1.f};

    /// The texture coordinate of a point given as fractions of the region.
    Vec2 At(Vec2 fraction) const { return uv.Min() + fraction * uv.Size(); }
};

/// The shared pages that small pictures are packed into, so that they draw in one batch. A region stays valid until the
/// runtime ends.
namespace Atlas {

/// The longest side that may be added.
inline constexpr int MAX_SIDE = 640;

/// Raises `ArgumentError` for an empty or oversized picture. Its edge pixels are repeated around it.
TextureRegion Add(const Bitmap& picture);

/// A region of no extent inside a white patch, for untextured shapes.
TextureRegion White();

}  // namespace Atlas

}  // namespace Engine
