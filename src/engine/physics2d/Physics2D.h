#pragma once

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Layers.h"

/// The 2D physics, in the world's x-y plane. It steps every `Time::FIXED_DELTA_TIME`, so the same start gives the same
/// motion at any frame rate. Queries see triggers too, and every transform as it is now.
namespace Engine::Physics2D {

inline constexpr Vec2 GRAVITY{0.f, -9.81f};

/// The collider at that point which is nearest to the viewer (the lowest world z); false when there is none.
Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::Everything());

/// Any one collider that reaches into the axis-aligned box; false when there is none.
Ref<Collider2D> OverlapBox(Vec2 center, Vec2 size, LayerMask layers = LayerMask::Everything());

}  // namespace Engine::Physics2D
