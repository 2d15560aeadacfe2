#pragma once

#include <vector>

#include "engine/core/Gradient.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Graphic;
class Shadow;
class SpriteRenderer;
}  // namespace Engine

namespace Kestrune::TweenHelpers {

/// The side of the screen through which an element enters or leaves.
enum class TweenScreenDirection { Left, Right, Up, Down };

/// Ready-made tweens for UI elements under a canvas. Durations are in seconds; `snapping` moves in whole units.
///
/// An element's *place* is where it stands when a slide is asked for. A slide that starts while another runs on the
/// same element kills that one and takes over its place, so the element never ends up stranded. The replaced slide does
/// not complete: what must happen either way, such as releasing a lock, belongs in its `OnKill`.
namespace TweenExtensions {

/// Where the element lies just outside its canvas on that side.
Engine::Vec3 GetOutOfScreenAnchoredPosition(Engine::Ref<Engine::RectTransform> element, TweenScreenDirection direction);

/// Puts the element outside now, activates it as the tween starts, and slides it to its place.
Engine::Tween DOMoveInScreen(Engine::Ref<Engine::RectTransform> element, TweenScreenDirection direction, float duration,
                             bool snapping = false);

/// Activates the element and slides it out. On completion it is deactivated and put back in its place.
Engine::Tween DOMoveOutOfScreen(Engine::Ref<Engine::RectTransform> element, TweenScreenDirection direction,
                                float duration, bool snapping = false);

/// `DOMoveInScreen` for use in a sequence: the element goes outside only when the sequence gets there. `mainTween`
/// receives the slide itself, for its ease.
Engine::Sequence DOMoveInScreenForSequence(Engine::Ref<Engine::RectTransform> element, TweenScreenDirection direction,
                                           float duration, Engine::Tween& mainTween, bool snapping = false);

/// Moves the anchored position along the points, whose z is ignored.
Engine::Tween DOAnchorPath(Engine::Ref<Engine::RectTransform> element, std::vector<Engine::Vec3> points, float duration,
                           Engine::PathType pathType = Engine::PathType::Linear,
                           int resolution = Engine::DEFAULT_PATH_RESOLUTION);

/// Runs the colour through the whole gradient, whatever it was before.
Engine::Tween DOGradient(Engine::Ref<Engine::Graphic> graphic, Engine::Gradient gradient, float duration);
Engine::Tween DOGradient(Engine::Ref<Engine::SpriteRenderer> spriteRenderer, Engine::Gradient gradient, float duration);

/// Blends the shadow's colour from what it is now, and never beyond the target, whatever the ease.
Engine::Tween DOColor(Engine::Ref<Engine::Shadow> shadow, Engine::Color target, float duration);

}  // namespace TweenExtensions

}  // namespace Kestrune::TweenHelpers
