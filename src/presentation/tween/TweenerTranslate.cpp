/*
 * Moves an object to a fixed end or by an offset from its present position.
 */
#include "presentation/tween/TweenerTranslate.h"

#include "engine/tween/TransformTweens.h"

namespace Kestrune::Tweeners {

using namespace Engine;

Tween TweenerTranslate::Build(Transform& transform) {
    // Remember runs only for a relative move, so a given start is not replaced.
    const Vec3 end = m_UseStartEndValues ? m_EndValue : Remember(transform) + m_EndValue;
    if (RectTransform* rect = transform.AsRect()) return TweenAnchoredPosition3D(rect, end, m_Duration);
    return (m_SpaceType == TweenerSpace::Global ? TweenMove : TweenLocalMove)(transform, end, m_Duration);
}

}  // namespace Kestrune::Tweeners
