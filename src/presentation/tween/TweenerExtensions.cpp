/*
 * Looks tweeners up by name, and waits for a group of them by polling once a frame.
 */
#include "presentation/tween/TweenerExtensions.h"

#include <algorithm>

namespace Kestrune::Tweeners::TweenerExtensions {

using namespace Engine;

namespace {

Ref<Tweener> FirstNamed(const std::vector<Ref<Tweener>>& tweeners, std::string_view name) {
    const auto found = std::ranges::find(tweeners, name, &Tweener::TweenName);
    return found == tweeners.end() ? nullptr : *found;
}

bool IsWaitedFor(Ref<Tweener> tweener) {
    // A null ref or a negative loop count counts as done, or the wait might not end.
    return tweener && tweener->LoopCount() >= 0 && tweener->IsPlaying();
}

}  // namespace

Ref<Tweener> GetTweener(const SceneObject& object, std::string_view name) {
    return FirstNamed(object.GetComponents<Tweener>(), name);
}

Ref<Tweener> GetTweenerInChildren(const SceneObject& object, std::string_view name) {
    return FirstNamed(object.GetComponentsInChildren<Tweener>(), name);
}

// The list is taken by value, as the coroutine reads it again after each suspension; an empty one
// ends at once.
Routine WaitForCompletion(std::vector<Ref<Tweener>> tweeners) {
    while (std::ranges::any_of(tweeners, IsWaitedFor)) co_await NextFrame();
}

}  // namespace Kestrune::Tweeners::TweenerExtensions
