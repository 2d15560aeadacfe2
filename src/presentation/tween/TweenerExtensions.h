#pragma once

#include <string_view>
#include <vector>

#include "presentation/tween/Tweener.h"

namespace Kestrune::Tweeners::TweenerExtensions {

/// The object's first tweener of that name; false when it has none.
Engine::Ref<Tweener> GetTweener(const Engine::SceneObject& object, std::string_view name);
/// The same over the object and its active descendants.
Engine::Ref<Tweener> GetTweenerInChildren(const Engine::SceneObject& object, std::string_view name);

/// Ends once none of them is playing. Endless ones are not waited for.
Engine::Routine WaitForCompletion(std::vector<Engine::Ref<Tweener>> tweeners);

}  // namespace Kestrune::Tweeners::TweenerExtensions
