#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/cheats/Cheat.h"
#include "foundation/core/SingletonBehaviour.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Kestrune::Cheats {

class CheatMenuBase;

/// A panel with one entry for each registered `Cheat`, in the order of their names. An invisible button in a corner
/// opens it, and its close button or Escape closes it. In a release or playtest build it destroys its object as it is
/// created, together with whatever else a scene has put under it.
class CheatMenuCanvas final : public Core::Singletons::SingletonBehaviour<CheatMenuCanvas> {
public:
    enum class CanvasAlignment {
        Custom,  ///< Where the scene puts it.
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    struct ButtonPositions {
        Engine::Vec2 m_Pivot;
        Engine::Vec2 m_Anchors;
    };

    /// Before the managers that may stand under it, so that a build without cheats never creates them.
    static constexpr int CREATION_ORDER = -500;
    static constexpr float TIME_TO_SHOW_HIDE_MENU = 0.125f;

    static void Describe(Engine::Fields<CheatMenuCanvas>& fields);

    /// The display name, or else the method's own.
    static const std::string& GetMethodName(const Cheat& method);
    /// Entry k belongs to the alignment k + 1.
    static std::array<ButtonPositions, 9> GetButtonPositions();

    Engine::Ref<Engine::RectTransform> OpenButtonContainer() const { return m_OpenButtonContainer; }
    CanvasAlignment GetCurrentCanvasAlignment() const { return m_CanvasAlignment; }

    /// Shown, or sliding in.
    bool IsOpen() const { return m_IsOpen; }
    void Show(bool show, bool instant);

    /// Calls the cheat at that place in the menu. Its errors pass through.
    void OnTriggerCheat(int index, const CheatValue& parameterValue = {}) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void AlignOpenButton();
    void AddCheats(std::vector<Cheat> methods);
    Engine::Ref<CheatMenuBase> TemplateOf(CheatType type) const;
    void Open();
    void SetPanelPresent(bool present);

    Engine::Ref<Engine::RectTransform> m_MenuContainer;
    Engine::Ref<Engine::RectTransform> m_OpenButtonContainer;
    Engine::Ref<Engine::RectTransform> m_MethodsButtonsContainer;
    Engine::Ref<Engine::Button> m_OpenButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<CheatMenuBase> m_CheatMenuButton;
    Engine::Ref<CheatMenuBase> m_CheatMenuDoOnce;
    Engine::Ref<CheatMenuBase> m_CheatMenuToggle;
    Engine::Ref<CheatMenuBase> m_CheatMenuDropdown;
    Engine::Ref<CheatMenuBase> m_CheatMenuSlider;
    Engine::Ref<CheatMenuBase> m_CheatMenuSelection;
    CanvasAlignment m_CanvasAlignment = CanvasAlignment::UpperLeft;

    std::vector<Cheat> m_Methods;
    Engine::Ref<Engine::CanvasGroup> m_MenuCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_OpenButtonCanvasGroup;
    bool m_CanShow = true;
    bool m_IsOpen = false;
};

}  // namespace Kestrune::Cheats
