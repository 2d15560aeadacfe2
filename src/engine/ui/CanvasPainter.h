#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/CanvasContents.h"

namespace Engine {

/// Hands the graphics' meshes to the painter: tinted, faded by their groups and cut by their masks. Masks cut the
/// geometry itself, which keeps a batch whole and works at any angle.
void PaintCanvas(const CanvasContents& contents, Painter& painter);

}  // namespace Engine
