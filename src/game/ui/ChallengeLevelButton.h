#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class PointerUpDownButton;

/// One level of the challenge menu, with a panel for each state it can be in.
class ChallengeLevelButton : public Engine::Component {
public:
    enum class Status {
        Locked,    ///< The next level, with keys still to pay.
        Playable,  ///< The next level, paid for.
        Completed,
        Unplayable,   ///< Later in the present row.
        Unreachable,  ///< In a later row.
    };

    /// Both carry the level's number.
    static inline Engine::Event<int> OnGoToChallengeIntent;
    static inline Engine::Event<int> OnGoToUnlockScreenIntent;

    static void Describe(Engine::Fields<ChallengeLevelButton>& fields);

    void Initialize(int levelIndex, bool isUnreachableRow);
    void SetStatus(Status status);
    void SetLevel(int level);

private:
    void OnCreate() override;

    Engine::Ref<Engine::SceneObject> m_LockedPanel;
    Engine::Ref<Engine::SceneObject> m_PlayablePanel;
    Engine::Ref<Engine::SceneObject> m_CompletedPanel;
    Engine::Ref<Engine::SceneObject> m_UnplayablePanel;
    Engine::Ref<Engine::SceneObject> m_UnreachablePanel;
    Engine::Ref<Engine::Text> m_PlayableLevelText;
    Engine::Ref<Engine::Text> m_CompletedLevelText;
    Engine::Ref<PointerUpDownButton> m_LockedButton;
    Engine::Ref<PointerUpDownButton> m_PlayableButton;
    Engine::Ref<PointerUpDownButton> m_CompletedButton;
    int m_LevelIndex = 0;
};

}  // namespace tarnwick::ZUB::UI
