/*
 * Records an object's position before a move and puts it back on request.
 */
#include "presentation/tween/TweenerPositionBase.h"

#include "engine/scene/RectTransform.h"

namespace Kestrune::Tweeners {

using namespace Engine;

// Each call overwrites the stored position and returns the new one.
Vec3 TweenerPositionBase::Remember(Transform& transform) {
    if (const RectTransform* rect = transform.AsRect()) return m_InitialPosition.emplace(rect->AnchoredPosition(), 0.f);
    return m_InitialPosition.emplace(m_SpaceType == TweenerSpace::Global ? transform.Position()
                                                                         : transform.LocalPosition());
}

void TweenerPositionBase::Reset(Transform& transform) const {
    if (!m_InitialPosition) return;
    // The branches mirror those of `Remember`, as a stored position has meaning only in the space
    // that it was read from.
    if (RectTransform* rect = transform.AsRect()) {
        rect->SetAnchoredPosition(*m_InitialPosition);
    } else if (m_SpaceType == TweenerSpace::Global) {
        transform.SetPosition(*m_InitialPosition);
    } else {
        transform.SetLocalPosition(*m_InitialPosition);
    }
}

}  // namespace Kestrune::Tweeners
