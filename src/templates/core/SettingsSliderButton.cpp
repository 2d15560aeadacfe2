/*
 * Moves a switch between its two looks, either at once or with four tweens that share this
 * component as their target. The two positions found at creation serve as the left and right ends
 * from then on. A click flips the value, starts the tweens and raises the event without waiting
 * for them to finish.
 */
#include "templates/core/SettingsSliderButton.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace Kestrune::Templates::Core {

using namespace Engine;

void SettingsSliderButton::Describe(Fields<SettingsSliderButton>& fields) {
    fields.Add("m_StatusImage", &SettingsSliderButton::m_StatusImage);
    fields.Add("m_CircleImage", &SettingsSliderButton::m_CircleImage);
    fields.Add("m_BackgroundImage", &SettingsSliderButton::m_BackgroundImage);
    fields.Add("m_BackgroundShadow", &SettingsSliderButton::m_BackgroundShadow);
    fields.Add("m_OnSprite", &SettingsSliderButton::m_OnSprite);
    fields.Add("m_OffSprite", &SettingsSliderButton::m_OffSprite);
    fields.Add("m_OnColor", &SettingsSliderButton::m_OnColor);
    fields.Add("m_OffColor", &SettingsSliderButton::m_OffColor);
    fields.Add("m_OnShadowColor", &SettingsSliderButton::m_OnShadowColor);
    fields.Add("m_OffShadowColor", &SettingsSliderButton::m_OffShadowColor);
    fields.Add("m_FadeDuration", &SettingsSliderButton::m_FadeDuration);
    fields.Add("m_OffsetFromBorder", &SettingsSliderButton::m_OffsetFromBorder);
    fields.Add("m_On", &SettingsSliderButton::m_On);
}

void SettingsSliderButton::OnCreate() {
    m_Button = GetComponent<Button>();
    m_Button->OnClick.Subscribe(this, &SettingsSliderButton::Toggle);
    // In the switched-on layout the picture lies left and the knob right. With the picture at x =
    // -40 and the knob at x = 40, switching off moves the knob to -40 and the picture to 40.
    m_LeftPosition = m_StatusImage->GetTransform().LocalPosition();
    m_RightPosition = m_CircleImage->GetTransform().LocalPosition();
}

// `OnCreate` must have run, because it finds the button and both positions.
void SettingsSliderButton::SetValue(bool value, bool instant) {
    m_On = value;
    // An instant change also frees a button that was locked by an animation cut short below.
    m_Button->SetInteractable(instant);
    m_StatusImage->SetSprite(value ? m_OnSprite : m_OffSprite);

    const Color color = value ? m_OnColor : m_OffColor;
    const Color shadow = value ? m_OnShadowColor : m_OffShadowColor;
    const Vec3 knob = value ? m_RightPosition : m_LeftPosition;
    const Vec3 status = value ? m_LeftPosition : m_RightPosition;
    // Tweens still running would keep pulling toward the previous value.
    KillTweens(this);
    if (instant) {
        m_BackgroundImage->SetColor(color);
        m_BackgroundShadow->SetEffectColor(shadow);
        m_CircleImage->GetTransform().SetLocalPosition(knob);
        m_StatusImage->GetTransform().SetLocalPosition(status);
        return;
    }
    TweenColor(m_BackgroundImage, color, m_FadeDuration).SetTarget(this);
    TweenProperty(m_BackgroundShadow, &Shadow::EffectColor, &Shadow::SetEffectColor, shadow, m_FadeDuration)
        .SetTarget(this);
    TweenLocalMove(m_CircleImage->GetTransform(), knob, m_FadeDuration).SetTarget(this);
    // All four tweens have the same duration, so the end of this one can stand for the rest.
    TweenLocalMove(m_StatusImage->GetTransform(), status, m_FadeDuration).SetTarget(this).OnComplete([this] {
        m_Button->SetInteractable(true);
    });
}

void SettingsSliderButton::Toggle() {
    SetValue(!m_On, false);
    // `SetValue` has assigned `m_On` by now, so switching from on to off raises false.
    OnValueChanged.Raise(m_On);
}

}  // namespace Kestrune::Templates::Core
