#pragma once

#include "presentation/tween/TweenExtensions.h"

/// The toolkit's usual entrances and exits, with their durations and eases settled.
namespace Kestrune::TweenHelpers::TweenPresets {

Engine::Tween DOPreset_MoveInScreen_OutBack(Engine::Ref<Engine::RectTransform> element, TweenScreenDirection direction);
Engine::Sequence DOPreset_MoveInScreen_OutBack_ForSequence(Engine::Ref<Engine::RectTransform> element,
                                                           TweenScreenDirection direction);
Engine::Tween DOPreset_MoveOutOfScreen_InBack(Engine::Ref<Engine::RectTransform> element,
                                              TweenScreenDirection direction);

/// Shrinks the element to nothing, then deactivates it.
Engine::Tween DOPreset_ScaleDown_InBack(Engine::Ref<Engine::Transform> element);
/// Activates the element as the tween starts, and pops it from nothing to scale 1.
Engine::Tween DOPreset_ScaleUp_Elastic(Engine::Ref<Engine::Transform> element);

}  // namespace Kestrune::TweenHelpers::TweenPresets
