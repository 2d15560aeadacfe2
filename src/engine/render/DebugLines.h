#pragma once

#include "engine/render/Painter.h"

/// The lines of `Graphics::DebugLine`.
namespace Engine::DebugLines {

void Add(Vec3 from, Vec3 to, Color color, float duration, bool depthTest);
/// At the start of each frame.
void DropExpired();
/// Those that were added with, or without, a depth test.
void Draw(Painter& painter, bool depthTest);

}  // namespace Engine::DebugLines
