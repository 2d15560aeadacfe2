#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Curve.h"
#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace AnimationExtensions {

/// Gives the parameters of that type, or all, their default values.
void Reset(Engine::Animator& animator, std::optional<Engine::AnimatorParameterType> type = {});

/// The time of the last key. This and `Reverse` raise `OutOfRangeError` for a curve without keys.
float GetDuration(const Engine::Curve& curve);
/// The same curve played backwards.
Engine::Curve Reverse(const Engine::Curve& curve);

/// The controller's first behaviour of exactly that class. Raises `InvalidOperationError` when it has none.
template <class T>
T& GetBehaviour(const Engine::Animator& animator) {
    for (const auto& state : animator.Controller().States()) {
        for (const auto& behaviour : state.behaviours) {
            auto* candidate = behaviour.Get();
            if (candidate && typeid(*candidate) == typeid(T)) return static_cast<T&>(*candidate);
        }
    }
    throw Engine::InvalidOperationError("The animator has no behaviour " + Engine::ShortTypeName(typeid(T)));
}

}  // namespace AnimationExtensions
