/*
 * Turns an object to a fixed end or by a relative change, and can put back the rotation it started
 * from.
 */
#include "presentation/tween/TweenerRotate.h"

#include "engine/tween/TransformTweens.h"

namespace Kestrune::Tweeners {

using namespace Engine;

Tween TweenerRotate::Build(Transform& transform) {
    const bool global = m_SpaceType == TweenerSpace::Global;
    if (m_UseStartEndValues) {
        return (global ? TweenRotate : TweenLocalRotate)(transform, m_EndValue, m_Duration, RotateMode::Shortest);
    }
    // Taken again at each Build, in the same space that Reset writes to. Before the first Build,
    // Reset does nothing in this mode.
    m_InitialRotation = global ? transform.Rotation() : transform.LocalRotation();
    return (global ? TweenBlendableRotateBy : TweenBlendableLocalRotateBy)(transform, m_EndValue, m_Duration);
}

void TweenerRotate::Reset(Transform& transform) const {
    if (!m_InitialRotation) return;
    if (m_SpaceType == TweenerSpace::Global) {
        transform.SetRotation(*m_InitialRotation);
    } else {
        transform.SetLocalRotation(*m_InitialRotation);
    }
}

}  // namespace Kestrune::Tweeners
