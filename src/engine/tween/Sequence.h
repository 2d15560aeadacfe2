#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

/// A tween made of other tweens, pauses and callbacks. Fill it in the frame it is made in.
///
///     auto bump = Sequence::Create(this).Append(TweenScale(icon, 1.3f, 0.1f)).Append(TweenScale(icon, 1.f, 0.1f));
///     bump.SetLoops(3);
///
/// A tween inside keeps its ease, delay, loops (an endless count plays once) and callbacks, runs on the sequence's
/// clock and ends with it. One that ends early, with its own target for instance, leaves a gap.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Raises `NullReferenceError` for a false target.
    static Sequence Create(Owner target);

    /// After everything so far. Raises `InvalidOperationError` for a tween that has started or is in a sequence.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Runs each time the sequence passes this point going forwards.
    Sequence AppendCallback(Callback callback) const;

private:
    using Tween::Tween;
};

}  // namespace Engine
