#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

class Material;
class Mesh;

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color = Color::White();
    /// Free for the shader. Sprites put the place on the sprite, from 0 to 1, into x and y.
    Vec4 extra;
};

/// What triangles are drawn with. The pointers need only last until the drawable's `Draw` returns.
struct Paint {
    Material* material = nullptr;               ///< Null for `Material::Default`.
    Texture* texture = nullptr;                 ///< When set, it is the "_MainTex".
    const PropertyBlock* properties = nullptr;  ///< Overrides the material's values.
    std::optional<Rect> clip;                   ///< In the target's pixels; see `Painter::ToPixels`.
};

/// What a `Drawable` draws through. Consecutive calls with equal paint become one draw call, also across drawables.
/// Geometry is copied at once, and nothing is allocated once the buffers have grown.
class Painter {
public:
    /// `indices` count from the first of `vertices`, three to a triangle. Positions are in the world, which for the
    /// overlay is the screen's pixels; or `toWorld` takes them there.
    virtual void Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                           const Mat4* toWorld = nullptr) = 0;
    /// Four vertices each: bottom-left, top-left, top-right, bottom-right.
    virtual void Quads(const Paint& paint, std::span<const Vertex> vertices, const Mat4* toWorld = nullptr) = 0;
    virtual void Submesh(const Paint& paint, Mesh& mesh, int submesh, const Mat4& toWorld) = 0;

    /// Where a point of the world lands on the target.
    virtual Vec2 ToPixels(Vec3 world) const = 0;
    /// How many of the target's pixels one world unit covers at that point.
    virtual float PixelsPerUnit(Vec3 world) const = 0;
    /// The rotation of the camera; the identity for the overlay.
    virtual Quat ViewRotation() const = 0;

protected:
    ~Painter() = default;
};

}  // namespace Engine
