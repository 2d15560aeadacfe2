#pragma once

#include "presentation/tween/Tweener.h"
#include "templates/wheel/FortuneWheel.h"

namespace Kestrune::FortuneWheel {

/// Shows how to fling the wheel, once the player has left it alone for a moment without having done so.
class FortuneWheelTutorialHand : public Engine::Component {
public:
    static void Describe(Engine::Fields<FortuneWheelTutorialHand>& fields);

    /// The hand appears after the delay.
    void ShowTutorial();
    void HideTutorial();

private:
    void OnCreate() override;
    Engine::Routine Co_ShowTutorial();

    Engine::Ref<Engine::Image> m_TutorialHand;
    Engine::Ref<Tweeners::Tweener> m_HandTweener;
    Engine::Ref<FortuneWheel> m_Wheel;
    float m_TimeBeforeTutorialAppearance = 2.f;  ///< Seconds.

    Engine::RoutineHandle m_TutorialRoutine;
};

}  // namespace Kestrune::FortuneWheel
