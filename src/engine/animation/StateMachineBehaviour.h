#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

class Animator;

/// Base of the data assets that say what a state of an `AnimatorController` does. All animators share one.
class StateMachineBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace Engine
