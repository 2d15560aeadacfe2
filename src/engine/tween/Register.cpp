/*
 * Tells the registry the names of the tween enums and hooks the tween list into two phases: one
 * advances the live tweens, the other drops them all at shutdown.
 */
#include "engine/tween/Register.h"

#include "engine/app/Registry.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenState.h"

namespace Engine {

void RegisterTweens(Registry& registry) {
    // clang-format off
    registry.AddEnum<Ease>({
        "Linear",
        "InSine", "OutSine", "InOutSine",
        "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart",
        "InQuint", "OutQuint", "InOutQuint",
        "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",
        "InElastic", "OutElastic", "InOutElastic",
        "InBack", "OutBack", "InOutBack",
        "InBounce", "OutBounce", "InOutBounce",
    });
    // clang-format on
    registry.AddEnum<LoopType>({"Restart", "Yoyo", "Incremental"});
    // The names follow the order of the enumerators in PathType, so a change to one list needs the
    // same change in the other.
    registry.AddEnum<PathType>({"Linear", "CatmullRom", "CubicBezier"});
    registry.AddSystem(Phase::Tweens, &TweenState::AdvanceAll);
    registry.AddSystem(Phase::Shutdown, &TweenState::DropAll);
}

}  // namespace Engine
