#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Kestrune::Tweeners {
class Tweener;
}

namespace Kestrune::Leaderboard {

/// Shows the board, and its next button once there is nothing more to watch. It must stand outside its container.
class LeaderboardPopup final : public Engine::Component {
public:
    static inline Engine::Event<> OnHide;

    static void Describe(Engine::Fields<LeaderboardPopup>& fields);

    /// `instant` skips the delay before the tweens. `withTransition` starts the climb after them.
    void Show(bool instant, bool withTransition);
    /// Also calls off a showing that is still waiting.
    void Hide();
    /// For the next button.
    void Next();

private:
    void OnCreate() override;
    Engine::Routine Co_Show(bool instant, bool withTransition);
    void ShowNextButton();

    Engine::Ref<Engine::RectTransform> m_Container;
    Engine::Ref<Engine::RectTransform> m_Leaderboard;
    Engine::Ref<Engine::RectTransform> m_NextButton;
    Engine::Ref<Engine::Image> m_Background;
    std::vector<Engine::Ref<Tweeners::Tweener>> m_Tweeners;
    Engine::Ref<Tweeners::Tweener> m_NextButtonTweener;
    float m_Delay = 0.f;  ///< Seconds.
    float m_DelayClimb = 1.f;
};

}  // namespace Kestrune::Leaderboard
