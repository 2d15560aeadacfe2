/*
 * Tweens the colour through the accessors that `AccessOf` picks, first noting the current colour
 * for `Reset` when no start was given.
 */
#include "presentation/tween/TweenerColor.h"

namespace Kestrune::Tweeners {

Engine::Tween TweenerColor::Build(Engine::Transform& transform) {
    const ColorAccess color = AccessOf(transform);
    if (!m_UseStartEndValues) m_InitialColor = color.get();
    const Engine::Tween tween = Engine::TweenValue(color.component, color.get, color.set, m_TargetColor, m_Duration);
    return color.blendable ? tween.SetBlendable() : tween;
}

}  // namespace Kestrune::Tweeners
