#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

/// The drawing surface, in pixels from its bottom-left corner. It changes only at the start of a frame.
namespace Engine::Screen {

Vec2i Size();
int Width();
int Height();
/// The part that no notch or system bar covers.
Rect SafeArea();
/// Pixels per inch; a sane value when the display gives none.
float Dpi();

/// Raised after the size or the safe area has changed.
extern Event<> OnResized;

/// For the runtime. Tests inject an `InputEvents::Resize`.
void Set(Vec2i size, Rect safeArea);
void SetDpi(float dpi);

}  // namespace Engine::Screen
