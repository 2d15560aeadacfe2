/*
 * Declares a component that owns one gesture recogniser, with public callbacks for the UI and the
 * thresholds that they change.
 */
#pragma once

#include "controls/gestures/SimpleGameControls.h"
#include "engine/ui/Text.h"
#include "widgets/ui/FloatingTextSpawner.h"

namespace Kestrune::Controls::Demo {

/// Shows the gesture recogniser's fingers, with its thresholds and two locks to play with.
class ControlLibDemo : public Engine::Component {
public:
    static void Describe(Engine::Fields<ControlLibDemo>& fields);

    void OnControlStartedToggleChanged(bool started);
    void OnSwipeOnMoveToggleChanged(bool swipeOnMove);
    void OnSwipeCmDistanceChanged(float distance);
    void OnSwipeTimeChanged(float time);
    void SetLockA(bool locked);
    void SetLockB(bool locked);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ApplyThresholds();
    void Announce(std::string gesture);

    // In square centimetres; OnSwipeCmDistanceChanged does the squaring.
    float m_SwipeMinCmDistanceSqr = 0.6f;
    float m_SwipeTimeThreshold = 0.25f;
    bool m_SwipeOnMove = false;
    // This label and the time's must be set before creation, as ApplyThresholds writes to both
    // unchecked. The debug text is needed from the first update on.
    Engine::Ref<Engine::Text> m_DistanceText;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Text> m_DebugText;
    Engine::Ref<Widgets::FloatingTextSpawner> m_GestureTexts;  ///< Optional: names each gesture.

    SimpleGameControls m_Controls;
};

}  // namespace Kestrune::Controls::Demo
