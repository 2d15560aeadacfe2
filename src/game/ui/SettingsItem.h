#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

/// One switch of the settings. The scene lays it out switched on; off is its mirror image.
class SettingsItem : public Engine::Component {
public:
    enum class SettingsEndPoint { Sound, Vibration, Hints };

    static constexpr float FADE_DURATION = 0.3f;
    static constexpr const char* TEXT_ON = "UI/Settings/On";
    static constexpr const char* TEXT_OFF = "UI/Settings/Off";

    static void Describe(Engine::Fields<SettingsItem>& fields);

    /// Shows that state at once, and saves nothing.
    void Setup(bool on);
    void Toggle();
    void ForceLayoutRefresh();

private:
    void OnCreate() override;
    void OnStart() override { Setup(SavedChoice()); }

    bool SavedChoice() const;
    void ToggleSavedChoice() const;
    Engine::Vec2 Sided(Engine::Vec2 positionWhenOn) const;

    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::RectTransform> m_Circle;
    Engine::Ref<Engine::Text> m_OnOffText;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RectTransform> m_TextLayout;
    Engine::Color m_BackgroundOnColor = Engine::Color::White();
    Engine::Color m_BackgroundOffColor = Engine::Color::White();
    SettingsEndPoint m_EndPoint = SettingsEndPoint::Sound;

    Engine::Vec2 m_CircleDefaultPosition;
    Engine::Vec2 m_TextDefaultPosition;
    bool m_On = true;
};

}  // namespace tarnwick::ZUB::UI
