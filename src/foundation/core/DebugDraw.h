#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Debug {

/// A thin line in the world, for this frame and that many scaled seconds more. With `depthTest`, nearer opaque things
/// hide it.
void DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color = Engine::Color::White(), float duration = 0.f,
              bool depthTest = true);
/// From `start` to `start + dir`.
void DrawRay(Engine::Vec3 start, Engine::Vec3 dir, Engine::Color color = Engine::Color::White(), float duration = 0.f,
             bool depthTest = true);

}  // namespace Debug
