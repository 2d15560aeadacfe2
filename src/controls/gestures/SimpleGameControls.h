#pragma once

#include "controls/gestures/Controllable.h"
#include "engine/core/Event.h"

namespace Kestrune::Controls {

/// Follows one finger at a time, from a press beside the UI to its release, and tells of it through static events.
/// Positions, deltas and directions are in pixels.
class SimpleGameControls : public Controllable {
public:
    static inline Engine::Event<Engine::Vec2> OnPress;
    /// With the position and the delta.
    static inline Engine::Event<Engine::Vec2, Engine::Vec2> OnMove;
    static inline Engine::Event<Engine::Vec2> OnHeld;
    static inline Engine::Event<Engine::Vec2> OnRelease;
    /// With the direction.
    static inline Engine::Event<Engine::Vec2> OnSwipe;
    static inline Engine::Event<Engine::Vec2> OnTap;
    static inline Engine::Event<Engine::Vec2> OnDoubleTap;
    static inline Engine::Event<Engine::Quat> OnGyro;
    /// A finger that was down gets no `OnRelease` after this.
    static inline Engine::Event<> OnReset;

    void ResetInputs() override;

protected:
    void OnInputPressed(int inputId, Engine::Vec2 position, float timeStamp) override;
    void OnInputHeld(int inputId, Engine::Vec2 position, float timeStamp) override;
    void OnInputMoved(int inputId, Engine::Vec2 position, Engine::Vec2 delta, float timeStamp) override;
    void OnInputReleased(int inputId, Engine::Vec2 position, float timeStamp) override;
    void OnTapInput(int inputId, Engine::Vec2 position, float timeStamp) override;
    void OnDoubleTapInput(int inputId, Engine::Vec2 position, float timeStamp) override;
    void OnSwipeInput(int inputId, Engine::Vec2 direction, float timeStamp) override;
    void OnAttitudeChanged(Engine::Quat orientation, float timeStamp) override;

private:
    static constexpr int NO_FINGER = -1;

    int m_InputID = NO_FINGER;
};

}  // namespace Kestrune::Controls
