#pragma once

#include "presentation/tween/Tweener.h"
#include "templates/wheel/TicketManager.h"

namespace Kestrune::FortuneWheel {

/// The round of one spin: it offers the button that fits the tickets, and clears the screen for the wheel until the
/// prize is paid.
class FortuneWheelContainer : public Engine::Component {
public:
    static void Describe(Engine::Fields<FortuneWheelContainer>& fields);

    /// For the free button's click.
    void ActivateWheel();
    /// For the end of the rewarded button's video.
    void ActivateWheelIfRewarded(bool rewarded);
    void DisableWheel();
    void EnableCorrectSpinButton();
    void DisableButtons();

private:
    void OnCreate() override;

    Engine::Ref<Tweeners::Tweener> m_StartTweener;
    Engine::Ref<Tweeners::Tweener> m_StopTweener;
    Engine::Ref<Engine::SceneObject> m_FreeButton;
    Engine::Ref<Engine::SceneObject> m_RewardedButton;
    Engine::Ref<Engine::SceneObject> m_NoSpinButton;
    Engine::Ref<Engine::SceneObject> m_Title;
    Engine::Ref<Engine::SceneObject> m_CloseButton;
    Engine::Ref<FortuneWheel> m_FortuneWheel;
    Engine::Ref<TicketManager> m_TicketManager;
};

}  // namespace Kestrune::FortuneWheel
