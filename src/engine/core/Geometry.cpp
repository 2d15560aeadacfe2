/*
 * Finds the distance at which a ray meets a plane from two projections onto the plane's normal.
 */
#include "engine/core/Geometry.h"

#include <cmath>

namespace Engine {

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    // A ray this close to parallel would divide by almost nothing.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    return glm::dot(point - ray.origin, normal) / approach;
}

}  // namespace Engine
