#pragma once

#include "engine/render/Painter.h"

/// The lines of `Graphics::DebugLine`.
namespace Engine::DebugLines {

void Add(Vec3 from, Vec3 to, Color color, float duration);
/// At the start of each frame.
void DropExpired();
void Draw(Painter& painter);

}  // namespace Engine::DebugLines
