#pragma once

#include "controls/gestures/Controllable.h"
#include "engine/core/Event.h"

namespace Kestrune::FortuneWheel {

/// Tells the wheel of every finger's moves and releases, over the UI too. In pixels.
class FortuneWheelControls : public Controls::Controllable {
public:
    /// With the position and the step.
    static inline Engine::Event<Engine::Vec2, Engine::Vec2> OnMove;
    static inline Engine::Event<Engine::Vec2> OnRelease;

protected:
    void OnInputMoved(int, Engine::Vec2 position, Engine::Vec2 delta, float) override { OnMove.Raise(position, delta); }
    void OnInputReleased(int, Engine::Vec2 position, float) override { OnRelease.Raise(position); }
};

}  // namespace Kestrune::FortuneWheel
