#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Kestrune::Tweeners {

/// Whose axes a plain transform moves and turns in. A UI rectangle always moves by its anchored position.
enum class TweenerSpace { Local, Global };

/// One kind of animation of a `Tweener`, made afresh for every run.
class ITweener {
public:
    virtual ~ITweener() = default;

    /// Remembers the value that it will change, and returns the tween.
    virtual Engine::Tween Build(Engine::Transform& transform) = 0;
    /// Puts the remembered value back. A kind that was given a start value remembers that one from the outset; any
    /// other does nothing before it has built.
    virtual void Reset(Engine::Transform& transform) const = 0;
};

}  // namespace Kestrune::Tweeners
