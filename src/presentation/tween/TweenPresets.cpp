/*
 * Wraps the toolkit's move and scale tweens with fixed durations and eases; the scale presets also
 * switch the object on or off in tween callbacks, so its active state follows the tween, not the
 * call.
 */
#include "presentation/tween/TweenPresets.h"

#include "engine/tween/TransformTweens.h"

namespace Kestrune::TweenHelpers::TweenPresets {

using namespace Engine;

namespace {

constexpr float BACK_DURATION = 0.3f;
constexpr float ELASTIC_DURATION = 0.6f;
constexpr EaseShape ELASTIC_SHAPE{.overshoot = 0.01f, .period = 0.25f};

}  // namespace

Tween DOPreset_MoveInScreen_OutBack(Ref<RectTransform> element, TweenScreenDirection direction) {
    return TweenExtensions::DOMoveInScreen(element, direction, BACK_DURATION).SetEase(Ease::OutBack);
}

Sequence DOPreset_MoveInScreen_OutBack_ForSequence(Ref<RectTransform> element, TweenScreenDirection direction) {
    Tween move;
    const Sequence sequence = TweenExtensions::DOMoveInScreenForSequence(element, direction, BACK_DURATION, move);
    // The ease goes on the inner move handed back through the last argument, not on the sequence
    // that is returned.
    move.SetEase(Ease::OutBack);
    return sequence;
}

Tween DOPreset_MoveOutOfScreen_InBack(Ref<RectTransform> element, TweenScreenDirection direction) {
    return TweenExtensions::DOMoveOutOfScreen(element, direction, BACK_DURATION).SetEase(Ease::InBack);
}

Tween DOPreset_ScaleDown_InBack(Ref<Transform> element) {
    return TweenScale(element, 0.f, BACK_DURATION).SetEase(Ease::InBack).OnComplete([element] {
        element->Object().SetActive(false);
    });
}

Tween DOPreset_ScaleUp_Elastic(Ref<Transform> element) {
    return TweenScale(element, 1.f, ELASTIC_DURATION).SetEase(Ease::OutElastic, ELASTIC_SHAPE).OnPlay([element] {
        // Zeroed before activation, so the element does not show at its old scale first.
        element->SetLocalScale(0.f);
        element->Object().SetActive(true);
    });
}

}  // namespace Kestrune::TweenHelpers::TweenPresets
