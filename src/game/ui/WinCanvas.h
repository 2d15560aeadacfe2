#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/data/ArtPalette.h"
#include "game/ui/BaseCanvas.h"

namespace Engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class GiftReward;
class PointerUpDownButton;

/// Celebrates a won level, counts towards the next gift, and gives it: every tenth level and every fourth challenge.
class WinCanvas : public BaseCanvas {
public:
    static constexpr int TICK_COUNT = 10;

    static inline Engine::Event<> OnNextIntent;
    static inline Engine::Event<> OnChallengeIntent;

    static void Describe(Engine::Fields<WinCanvas>& fields);

    using BaseCanvas::Show;
    /// `levelIndex` is the level just won.
    void Show(int levelIndex, bool isChallenge);
    void ShowForNonChallenge(int levelIndex);
    void ShowForChallenge(int levelIndex);
    void Hide() override;

private:
    struct Prize {
        Engine::Ref<Engine::Image> pendingTick;  ///< False on a challenge level.
        bool hasGift = false;
        Engine::Ref<Data::ArtPalette> skin;       ///< False when the gift holds only keys.
        Engine::Ref<Data::ArtPalette> givenSkin;  ///< The skin, unless the player had it already.
    };

    void OnCreate() override;
    /// Gives the gift now, which the show opens later.
    void Award(Prize prize, bool isChallenge);
    void ResetLayout(bool isChallenge);
    Engine::Routine Co_ShowSequence(Prize prize, bool isChallenge);
    Engine::Routine Co_AdvanceBar(Engine::Ref<Engine::Image> tick);
    Engine::Routine Co_OpenGift(Prize prize, bool isChallenge);

    Engine::Ref<PointerUpDownButton> m_NextButton;
    Engine::Ref<PointerUpDownButton> m_ChallengeButton;
    Engine::Ref<Engine::Transform> m_GiftBarContainer;
    Engine::Ref<Engine::Transform> m_TicksContainer;
    Engine::Ref<Engine::SceneObject> m_ProgressBar;
    Engine::Ref<Engine::SceneObject> m_ProgressGift;
    Engine::Ref<Engine::Image> m_Gift;
    Engine::Ref<Engine::Sprite> m_GiftClosedSprite;
    Engine::Ref<Engine::Sprite> m_GiftOpenedSprite;
    Engine::Ref<Engine::SceneObject> m_GiftOpenSection;
    Engine::Ref<Engine::Transform> m_GiftOpenTransform;
    std::vector<Engine::Ref<GiftReward>> m_GiftRewards;  ///< The skin, then the keys.
    Engine::Color m_GiftTickInactiveColor = Engine::Color::White();
    Engine::Color m_GiftTickPendingColor = Engine::Color::White();
    Engine::Color m_GiftTickActiveColor = Engine::Color::White();
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_Confettis;

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Vec2 m_GiftOriginalPosition;
};

}  // namespace tarnwick::ZUB::UI
