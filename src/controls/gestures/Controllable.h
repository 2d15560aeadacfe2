#pragma once

#include <string>
#include <vector>

#include "controls/hub/IControllable.h"
#include "engine/core/Ref.h"

namespace Kestrune::Controls {

/// Base of the listeners that want gestures: it follows each finger and calls hooks for the raw events, swipes, taps
/// and double taps. A swipe or tap found at a release is reported before the release. There is none for a finger that
/// both went down and came up over the UI.
///
/// A hook does nothing unless overridden, and may lock the hub or reset the inputs.
class Controllable : public Engine::Referable, public IControllable {
public:
    static constexpr float TAP_MAXPIXELDISTANCE = 10.f;
    static constexpr float TAP_MAXDELAY = 0.2f;
    /// From the first tap's press to the second one's release.
    static constexpr float DOUBLETAP_MAXPIXELDISTANCE = 30.f;
    static constexpr float DOUBLETAP_MAXDELAY = 0.5f;

    /// What is known of one finger. It stays after the release, for the next press of that id.
    struct TouchInput {
        explicit TouchInput(int id) : Id(id) {}

        void Initialize(Engine::Vec2 position, float timestamp, bool pressOnUI);
        void Move(Engine::Vec2 position, float timestamp);
        void UseSwipe() { InputUsedSwipe = true; }
        void Release() { Free = true; }
        Engine::Vec2 CmPosition() const;

        int Id;
        Engine::Vec2 InitialPosition;
        float InitialTimestamp = 0.f;
        Engine::Vec2 Position;
        float Timestamp = 0.f;
        bool InputUsedSwipe = false;
        bool PressOnUI = false;
        bool Free = true;
    };

    /// Joins and leaves the hub.
    void StartControls();
    void StopControls();
    /// A swipe covers at least the root of `distance` centimetres within `time` seconds. With `swipeOnMove` it is
    /// reported as soon as it does, and else at the release.
    void SetSwipeThresholds(float distance, float time, bool swipeOnMove);
    /// A line for each finger.
    std::string GetDebugString() const;

    /// The last tap is not forgotten.
    void ResetInputs() override { m_RecordedInputs.clear(); }
    void NotifyInputPressed(int inputId, Engine::Vec2 position, float timeStamp) final;
    void NotifyInputMoved(int inputId, Engine::Vec2 position, Engine::Vec2 delta, float timeStamp) final;
    void NotifyInputHeld(int inputId, Engine::Vec2 position, float timeStamp) final;
    void NotifyInputReleased(int inputId, Engine::Vec2 position, float timeStamp) final;
    void NotifyAttitudeChanged(Engine::Quat orientation, float timeStamp) final;

protected:
    Controllable() = default;

    virtual void OnInputPressed(int /*inputId*/, Engine::Vec2 /*position*/, float /*timeStamp*/) {}
    virtual void OnInputHeld(int /*inputId*/, Engine::Vec2 /*position*/, float /*timeStamp*/) {}
    virtual void OnInputMoved(int /*inputId*/, Engine::Vec2 /*position*/, Engine::Vec2 /*delta*/, float /*timeStamp*/) {
    }
    virtual void OnInputReleased(int /*inputId*/, Engine::Vec2 /*position*/, float /*timeStamp*/) {}
    virtual void OnTapInput(int /*inputId*/, Engine::Vec2 /*position*/, float /*timeStamp*/) {}
    virtual void OnDoubleTapInput(int /*inputId*/, Engine::Vec2 /*position*/, float /*timeStamp*/) {}
    /// `direction` is the way from the press, in pixels.
    virtual void OnSwipeInput(int /*inputId*/, Engine::Vec2 /*direction*/, float /*timeStamp*/) {}
    virtual void OnAttitudeChanged(Engine::Quat /*orientation*/, float /*timeStamp*/) {}

    /// Null for an unknown finger. Do not keep it across a hook.
    TouchInput* FindInput(int inputId);

private:
    /// The finger's record, brought up to date. An unknown finger counts as pressed here and now.
    TouchInput& Follow(int inputId, Engine::Vec2 position, float timeStamp);
    bool IsSwipe(const TouchInput& input, Engine::Vec2 position, float timeStamp) const;
    void NotifyGestures(TouchInput input, Engine::Vec2 position, float timeStamp);
    /// Returns whether it was the second tap of a pair.
    bool NotifyTapInput(int inputId, Engine::Vec2 position, float timeStamp);

    std::vector<TouchInput> m_RecordedInputs;
    Engine::Vec2 m_LastTapInputPos;
    float m_LastTapInputTS = -1.f;
    float m_SwipeMinCmDistanceSqr = 0.6f;
    float m_SwipeTimeThreshold = 0.25f;
    bool m_SwipeOnMove = false;
};

}  // namespace Kestrune::Controls
