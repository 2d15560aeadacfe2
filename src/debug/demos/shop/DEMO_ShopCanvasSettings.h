/*
 * The settings screen, which asks for a game state to open or close, and passes its sliders'
 * changes on to the stored data and to the sound and haptics.
 */
#pragma once

#include "debug/demos/shop/DEMO_ShopBaseCanvas.h"
#include "presentation/tween/Tweener.h"
#include "templates/core/SettingsSliderButton.h"

namespace Kestrune::Shop::Demo {

class DEMO_ShopCanvasSettings final : public DEMO_ShopBaseCanvas {
public:
    static void Describe(Engine::Fields<DEMO_ShopCanvasSettings>& fields);

    void TriggerShow();
    void TriggerHide();
    // These two are called by the sliders, which OnCreate subscribes them to.
    void UpdateSound(bool on);
    void UpdateVibrations(bool on);
    /// Opens the privacy choices.
    void OnGDPRClick();

private:
    void OnCreate() override;
    Engine::Routine _Show() override;
    Engine::Routine _Hide() override;

    // Both tweens play forward in _Show and in reverse in _Hide, so one pair serves both
    // directions.
    Engine::Ref<Tweeners::Tweener> m_ColorTween;
    Engine::Ref<Tweeners::Tweener> m_AppearTween;
    Engine::Ref<Templates::Core::SettingsSliderButton> m_SoundSlider;
    Engine::Ref<Templates::Core::SettingsSliderButton> m_VibrationSlider;
};

}  // namespace Kestrune::Shop::Demo
