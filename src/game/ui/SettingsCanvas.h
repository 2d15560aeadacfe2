/*
 * Declares a sliding screen that opens the protected slides of its base to callers. It does not
 * hide itself on a click: it raises the close event, and a subscriber has to call SequenceHide.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/ui/SlidingCanvas.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class SettingsItem;

/// The settings: three switches, the way to the privacy options, and the version.
class SettingsCanvas : public SlidingCanvas {
public:
    static constexpr const char* VERSION_TEXT_ID = "UI/Settings/Version";

    static inline Engine::Event<> OnCloseIntent;

    static void Describe(Engine::Fields<SettingsCanvas>& fields);

    void Show() override;
    // SlideIn calls Show itself, so the caller needs no Show beforehand.
    void SequenceShow(std::function<void()> endAction) { SlideIn(std::move(endAction)); }
    // The canvas stays visible until the slide has completed, and is hidden then.
    void SequenceHide() { SlideOut(); }

private:
    void OnCreate() override;
    void ChangeGDPR();

    Engine::Ref<Engine::Text> m_VersionText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_GDPRButton;
    std::vector<Engine::Ref<SettingsItem>> m_SettingsItems;
    Engine::Ref<Engine::SceneObject> m_CustomizePrivacyPolicy;
};

}  // namespace tarnwick::ZUB::UI
