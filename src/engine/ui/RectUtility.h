#pragma once

#include "engine/scene/RectTransform.h"

/// Between screen pixels and UI rectangles, through whatever canvas the rectangle lies under. Outside any canvas, world
/// coordinates count as pixels.
namespace Engine::RectUtility {

Vec3 ScreenToWorld(const RectTransform& rect, Vec2 screen);
/// In the rectangle's own space, where its pivot is the origin.
Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screen);
Vec2 LocalToScreen(const RectTransform& rect, Vec2 local);
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screen);
/// The smallest upright box of pixels around the rectangle.
Rect ScreenRect(const RectTransform& rect);

/// `rect` less an inset of left, bottom, right and top.
Rect Inset(const Rect& rect, Vec4 inset);

}  // namespace Engine::RectUtility
