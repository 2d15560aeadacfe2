#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/ui/SlidingCanvas.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class ChallengeHugeLockScene;
class ChallengeLevelGroup;

/// The challenge menu. It is filled from the player's data each time it is shown.
class ChallengeCanvas : public SlidingCanvas {
public:
    static inline Engine::Event<> OnCloseIntent;

    static void Describe(Engine::Fields<ChallengeCanvas>& fields);

    void Show() override;
    void ShowTranslation(std::function<void()> endAction) { SlideIn(std::move(endAction)); }
    void HideTranslation() { SlideOut(); }

private:
    void OnCreate() override;
    void Initialize();
    void GoToUnlock(int levelIndex);

    std::vector<Engine::Ref<ChallengeLevelGroup>> m_LevelGroups;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<ChallengeHugeLockScene> m_HugeLockScene;
    Engine::Ref<Engine::Text> m_YouBeatText;
};

}  // namespace tarnwick::ZUB::UI
