#pragma once

#include "engine/core/Math.h"

namespace Kestrune::Controls {

/// A listener of the `ControlManager`. It must also be an `Engine::Referable`, as every component is.
///
/// `inputId` is the finger. Positions are pixels from the screen's bottom-left corner. Times are real seconds since
/// start-up, or during a playback seconds since the recording began.
class IControllable {
public:
    /// Forget every finger in progress.
    virtual void ResetInputs() = 0;
    virtual void NotifyInputPressed(int inputId, Engine::Vec2 position, float timeStamp) = 0;
    /// `delta` is the movement since the last frame.
    virtual void NotifyInputMoved(int inputId, Engine::Vec2 position, Engine::Vec2 delta, float timeStamp) = 0;
    /// The finger is down and did not move in this frame.
    virtual void NotifyInputHeld(int inputId, Engine::Vec2 position, float timeStamp) = 0;
    virtual void NotifyInputReleased(int inputId, Engine::Vec2 position, float timeStamp) = 0;
    virtual void NotifyAttitudeChanged(Engine::Quat orientation, float timeStamp) = 0;

protected:
    ~IControllable() = default;
};

}  // namespace Kestrune::Controls
