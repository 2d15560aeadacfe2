#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

/// Tweens of UI components. The component is the target: the tween ends with it, and `KillTweens` finds it by it.
namespace Engine {

Tween TweenColor(Ref<Graphic> graphic, Color end, float duration);
Tween TweenAlpha(Ref<Graphic> graphic, float end, float duration);
Tween TweenAlpha(Ref<CanvasGroup> group, float end, float duration);
Tween TweenFill(Ref<Image> image, float end, float duration);

Tween TweenNormalizedPosition(Ref<ScrollRect> scroll, Vec2 end, float duration);

}  // namespace Engine
