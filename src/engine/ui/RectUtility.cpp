/*
 * Converts points through the canvas above a rectangle, and builds a hit test and a pixel box from
 * those conversions.
 */
#include "engine/ui/RectUtility.h"

#include "engine/ui/Canvas.h"

namespace Engine::RectUtility {

Vec3 ScreenToWorld(const RectTransform& rect, Vec2 screen) {
    const Ref<Canvas> canvas = rect.GetComponentInParent<Canvas>();
    return canvas ? canvas->ScreenToWorld(screen) : Vec3(screen, 0.f);
}

Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screen) {
    return rect.InverseTransformPoint(ScreenToWorld(rect, screen));
}

Vec2 LocalToScreen(const RectTransform& rect, Vec2 local) {
    const Ref<Canvas> canvas = rect.GetComponentInParent<Canvas>();
    const Vec3 world = rect.TransformPoint({local, 0.f});
    return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    return rect.GetRect().Contains(ScreenToLocal(rect, screen));
}

// Takes the extremes of all four corners, since under rotation any of them may lie outermost: a
// square turned by 45 degrees has two opposite corners on one vertical line, which alone would
// give a box without width.
Rect ScreenRect(const RectTransform& rect) {
    const Rect& box = rect.GetRect();
    Vec2 min = LocalToScreen(rect, box.Min());
    Vec2 max = min;
    for (const Vec2& corner : {box.Max(), Vec2(box.x, box.Max().y), Vec2(box.Max().x, box.y)}) {
        const Vec2 screen = LocalToScreen(rect, corner);
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return Rect::FromMinMax(min, max);
}

// Left and bottom move the lower corner, right and top the upper: (0, 0) to (100, 50) less (10, 5,
// 20, 15) leaves (10, 5) to (80, 35).
Rect Inset(const Rect& rect, Vec4 inset) {
    return Rect::FromMinMax(rect.Min() + Vec2(inset.x, inset.y), rect.Max() - Vec2(inset.z, inset.w));
}

}  // namespace Engine::RectUtility
