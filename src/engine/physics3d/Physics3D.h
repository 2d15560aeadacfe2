#pragma once

#include <optional>

#include "engine/physics3d/Collider3D.h"
#include "engine/scene/Layers.h"

namespace Engine {

struct RaycastHit3D {
    Ref<Collider3D> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.f;
};

/// The 3D physics. It steps every `Time::FIXED_DELTA_TIME`, and costs nothing while there is no body.
namespace Physics3D {

inline constexpr Vec3 GRAVITY{0.f, -9.81f, 0.f};
/// Longer rays are cut to this.
inline constexpr float MAX_RAY_LENGTH = 2000.f;

/// The first surface that the ray enters from outside, a trigger's too. It sees every transform as it is now.
std::optional<RaycastHit3D> Raycast(const Ray& ray, float maxDistance = MAX_RAY_LENGTH,
                                    LayerMask layers = LayerMask::Everything());

}  // namespace Physics3D

}  // namespace Engine
