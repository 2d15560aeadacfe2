/*
 * Builds a gradient tween for a graphic or a sprite, leaving `Reset` to the base class.
 */
#include "presentation/tween/TweenerGradient.h"

#include "engine/core/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "presentation/tween/TweenExtensions.h"

namespace Kestrune::Tweeners {

using namespace Engine;
using TweenHelpers::TweenExtensions::DOGradient;

Tween TweenerGradient::Build(Transform& transform) {
    const ColorAccess color = AccessOf(transform);
    // The base class's `Reset` restores this colour, as the gradient itself may begin with
    // another.
    m_InitialColor = color.get();
    if (const auto graphic = color.component.As<Graphic>()) return DOGradient(graphic, m_TargetGradient, m_Duration);
    if (const auto sprite = color.component.As<SpriteRenderer>())
        return DOGradient(sprite, m_TargetGradient, m_Duration);
    // Canvas groups and plain renderers have a colour to read, but end up here.
    throw Error("[Tweener] Could not find a gradient-applyable color property on object " + transform.Object().Name());
}

}  // namespace Kestrune::Tweeners
