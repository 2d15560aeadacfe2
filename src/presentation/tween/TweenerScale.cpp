/*
 * Scales an object in local space, and can restore the scale it started from.
 */
#include "presentation/tween/TweenerScale.h"

#include "engine/tween/TransformTweens.h"

namespace Kestrune::Tweeners {

using namespace Engine;

Tween TweenerScale::Build(Transform& transform) {
    if (m_UseStartEndValues) return TweenScale(transform, m_EndValue, m_Duration);
    // From (1, 1, 1), a change of (0.5, 0, 0) ends at (1.5, 1, 1).
    m_InitialScale = transform.LocalScale();
    return TweenScale(transform, *m_InitialScale + m_EndValue, m_Duration);
}

void TweenerScale::Reset(Transform& transform) const {
    if (m_InitialScale) transform.SetLocalScale(*m_InitialScale);
}

}  // namespace Kestrune::Tweeners
