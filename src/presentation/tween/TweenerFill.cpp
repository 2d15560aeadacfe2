/*
 * Tweens the fill amount of an image and keeps the start value that `Reset` puts back.
 */
#include "presentation/tween/TweenerFill.h"

#include "engine/core/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Kestrune::Tweeners {

using namespace Engine;

namespace {

Ref<Image> ImageOf(const Transform& transform) {
    if (const auto image = transform.GetComponent<Image>()) return image;
    throw Error("[Tweener] Could not find an image component on object " + transform.Object().Name());
}

}  // namespace

Tween TweenerFill::Build(Transform& transform) {
    const Ref<Image> image = ImageOf(transform);
    // Read before the tween is made, so that `Reset` can return to it; a given start is left
    // alone.
    if (!m_UseStartEndValues) m_InitialFill = image->FillAmount();
    return TweenFill(image, m_TargetFill, m_Duration);
}

void TweenerFill::Reset(Transform& transform) const {
    // The image is looked up only when there is a start to restore.
    if (m_InitialFill) ImageOf(transform)->SetFillAmount(*m_InitialFill);
}

}  // namespace Kestrune::Tweeners
