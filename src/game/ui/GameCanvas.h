#pragma once

#include "engine/core/Event.h"
#include "game/ui/BaseCanvas.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class PointerUpDownButton;

/// The screen shown during play. Its buttons only raise intents.
class GameCanvas : public BaseCanvas {
public:
    static inline Engine::Event<> OnRetryIntent;
    static inline Engine::Event<> OnSettingsMenuIntent;
    static inline Engine::Event<> OnSkinsMenuAccessIntent;
    static inline Engine::Event<> OnChallengeHomeIntent;
    static inline Engine::Event<> OnChallengeMenuAccessIntent;
    static inline Engine::Event<> OnSuccessfulReward;

    static void Describe(Engine::Fields<GameCanvas>& fields);

    /// Puts every button where this kind of level has it. `minimalMode` leaves only the title.
    void SetupLevel(int levelIndex, bool withSkipButton, bool isChallenge, bool hasChallengeHints, bool minimalMode);

private:
    void OnCreate() override;
    void OnStart() override { RefreshAspect(); }

    Engine::Routine Co_SetupLevel(int levelIndex, bool withSkipButton, bool isChallenge, bool minimalMode);
    void HideSideButtons();
    void RefreshAspect();
    void SkipFlow();

    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<Engine::Button> m_RetryButton;
    Engine::Ref<Engine::Button> m_SettingsButton;
    Engine::Ref<Engine::Button> m_HomeButton;
    Engine::Ref<Engine::Button> m_SkinsButton;
    Engine::Ref<Engine::Image> m_SkinsButtonImage;
    Engine::Ref<Engine::Button> m_ChallengeButton;
    Engine::Ref<Engine::Image> m_ChallengeButtonImage;
    Engine::Ref<PointerUpDownButton> m_SkipButton;
    Engine::Ref<Engine::Text> m_SkipButtonText;
    /// Where the skip button stands during play. It has the same anchors as that button.
    Engine::Ref<Engine::RectTransform> m_ChallengeButtonIGTransform;
    Engine::Ref<Engine::Canvas> m_KeysWidget;

    Engine::Vec2 m_ShopButtonAnchoredPosition;
    Engine::Vec2 m_ChallengeButtonAnchoredPosition;
    Engine::Vec2 m_SkipButtonAnchoredPosition;
    bool m_SideButtonsOff = false;
    bool m_HasChallengeHints = false;
};

}  // namespace tarnwick::ZUB::UI
