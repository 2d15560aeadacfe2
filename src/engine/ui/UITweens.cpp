/*
 * Ties TweenProperty to the getter and setter of each animated UI property, so that a tween's
 * changes go through the component's own setter.
 */
#include "engine/ui/UITweens.h"

namespace Engine {

Tween TweenColor(Ref<Graphic> graphic, Color end, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Tween TweenAlpha(Ref<Graphic> graphic, float end, float duration) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, end, duration);
}

Tween TweenAlpha(Ref<CanvasGroup> group, float end, float duration) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, duration);
}

Tween TweenFill(Ref<Image> image, float end, float duration) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

// Both axes run in one tween; to move along one only, pass the present position of the other in
// `end`.
Tween TweenNormalizedPosition(Ref<ScrollRect> scroll, Vec2 end, float duration) {
    return TweenProperty(scroll, &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition, end, duration);
}

}  // namespace Engine
