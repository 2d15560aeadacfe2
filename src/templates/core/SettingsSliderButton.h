#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

namespace Kestrune::Templates::Core {

/// An on/off switch on a button, whose knob and status picture trade places. Lay it out switched on.
class SettingsSliderButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<SettingsSliderButton>& fields);

    /// Raised by `Toggle` only.
    Engine::Event<bool> OnValueChanged;

    bool IsOn() const { return m_On; }
    /// Unless `instant`, the button takes no clicks until the knob has arrived.
    void SetValue(bool value, bool instant);
    void Toggle();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> m_StatusImage;
    Engine::Ref<Engine::Image> m_CircleImage;
    Engine::Ref<Engine::Image> m_BackgroundImage;
    Engine::Ref<Engine::Shadow> m_BackgroundShadow;
    Engine::Ref<Engine::Sprite> m_OnSprite;
    Engine::Ref<Engine::Sprite> m_OffSprite;
    Engine::Color m_OnColor = Engine::Color::White();
    Engine::Color m_OffColor = Engine::Color::White();
    Engine::Color m_OnShadowColor = Engine::Color::White();
    Engine::Color m_OffShadowColor = Engine::Color::White();
    float m_FadeDuration = 0.3f;
    float m_OffsetFromBorder = 0.f;  ///< Stored only.
    bool m_On = true;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Vec3 m_LeftPosition;
    Engine::Vec3 m_RightPosition;
};

}  // namespace Kestrune::Templates::Core
