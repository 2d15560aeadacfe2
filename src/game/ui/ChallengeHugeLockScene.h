#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class PointerUpDownButton;

/// The lock in front of the next challenge level. Each of its holes takes one key, and the last one starts the level.
class ChallengeHugeLockScene : public Engine::Component {
public:
    static constexpr int MAX_LOCKS = 8;

    /// Carries the level's number.
    static inline Engine::Event<int> OnGoToChallengeIntent;

    static void Describe(Engine::Fields<ChallengeHugeLockScene>& fields);

    /// Shows `totalCount` holes, the first `unlockedCount` of them open.
    void Initialize(int levelIndex, int unlockedCount, int totalCount);
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void RewardFlow();
    Engine::Routine Co_Show();
    Engine::Routine Co_CountOpenedLock();

    Engine::Ref<Engine::CanvasGroup> m_MainGroup;
    Engine::Ref<Engine::RectTransform> m_HugeLock;
    Engine::Ref<Engine::Image> m_HugeLockImage;
    Engine::Ref<Engine::Sprite> m_HugeLockOpened;
    Engine::Ref<Engine::Sprite> m_HugeLockClosed;
    std::vector<Engine::Ref<Engine::Transform>> m_Rows;  ///< Two, of four holes each. The holes fill them in turns.
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<PointerUpDownButton> m_RewardButton;
    int m_RemainingLocks = 0;
    int m_LevelIndex = 0;
};

}  // namespace tarnwick::ZUB::UI
