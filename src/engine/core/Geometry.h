#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned rectangle from its lower-left corner. Stored as [x, y, width, height].
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2.f, y + height / 2.f}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.f; }
    void Encapsulate(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0.f, 0.f, 1.f};  ///< Unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0.f, 1.f, 0.f};
    Vec3 point;

    /// The distance along the ray to the plane, negative when the plane is behind it; none for a parallel ray.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace Engine
