#pragma once

#include "engine/core/Event.h"
#include "game/ui/BaseCanvas.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class PointerUpDownButton;

/// Offers a retry and, for a video, the skip of a level or the hint of a challenge.
class LoseCanvas : public BaseCanvas {
public:
    static inline Engine::Event<> OnRetryIntent;
    static inline Engine::Event<> OnSuccessfulReward;

    static void Describe(Engine::Fields<LoseCanvas>& fields);

    using BaseCanvas::Show;
    void Show(bool isChallenge, bool disallowSkipOrHelp);

private:
    void OnCreate() override;
    void SkipFlow();
    Engine::Routine Co_ShowSequence(bool isChallenge, bool disallowSkipOrHelp);

    Engine::Ref<Engine::Transform> m_LevelLost;
    Engine::Ref<PointerUpDownButton> m_RetryButton;
    Engine::Ref<PointerUpDownButton> m_SkipButton;
    Engine::Ref<Engine::Text> m_SkipButtonText;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace tarnwick::ZUB::UI
