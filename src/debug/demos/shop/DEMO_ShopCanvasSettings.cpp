/*
 * Lets the player switch sound and vibration, and plays the panel's tweens in and out. Opening and
 * closing go through the game manager's state and not straight to the screen. A slider's change is
 * both stored in BaseData and applied at once; in the other direction, _Show sets the sliders from
 * the stored values.
 */
#include "debug/demos/shop/DEMO_ShopCanvasSettings.h"

#include "mobile/consent/GDPRPrivacy.h"
#include "mobile/core/MobileToolkitManager.h"
#include "presentation/feedback/HapticsManager.h"
#include "templates/core/BaseData.h"
#include "templates/core/BaseGameManager.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::Shop::Demo {

using Templates::Core::BaseData;
using Templates::Core::BaseGameManager;

void DEMO_ShopCanvasSettings::Describe(Engine::Fields<DEMO_ShopCanvasSettings>& fields) {
    fields.Inherit<BaseCanvas>();
    fields.Add("m_ColorTween", &DEMO_ShopCanvasSettings::m_ColorTween);
    fields.Add("m_AppearTween", &DEMO_ShopCanvasSettings::m_AppearTween);
    fields.Add("m_SoundSlider", &DEMO_ShopCanvasSettings::m_SoundSlider);
    fields.Add("m_VibrationSlider", &DEMO_ShopCanvasSettings::m_VibrationSlider);
}

void DEMO_ShopCanvasSettings::TriggerShow() {
    // Only asks for the state; DEMO_ShopInterfaceManager::Load shows this screen when it is given
    // SETTINGS.
    BaseGameManager::Instance()->InSettings();
}

void DEMO_ShopCanvasSettings::TriggerHide() {
    // Closing leads to the menu, whatever state the panel was opened from.
    BaseGameManager::Instance()->InMenu();
}

void DEMO_ShopCanvasSettings::UpdateSound(bool on) {
    // The two belong together: the stored value is what _Show reads back, and the call makes the
    // change take effect now.
    BaseData::Instance().Sounds = on;
    Audio::AudioManager::SetAudioEnabled(on);
}

void DEMO_ShopCanvasSettings::UpdateVibrations(bool on) {
    BaseData::Instance().Haptics = on;
    Haptics::HapticsManager::SetHapticsEnabled(on);
}

void DEMO_ShopCanvasSettings::OnGDPRClick() {
    using namespace MobileToolkit;
    GDPR::GDPRPrivacy::InstantiatePanel(MobileToolkitManager::Instance()->GetProjectType());
}

void DEMO_ShopCanvasSettings::OnCreate() {
    BaseCanvas::OnCreate();
    m_SoundSlider->OnValueChanged.Subscribe(this, &DEMO_ShopCanvasSettings::UpdateSound);
    m_VibrationSlider->OnValueChanged.Subscribe(this, &DEMO_ShopCanvasSettings::UpdateVibrations);
}

Engine::Routine DEMO_ShopCanvasSettings::_Show() {
    // Set before the tweens start, so that the sliders have the stored choices by the time the
    // panel comes in.
    m_SoundSlider->SetValue(BaseData::Instance().Sounds, true);
    m_VibrationSlider->SetValue(BaseData::Instance().Haptics, true);
    m_ColorTween->Play();
    m_AppearTween->Play();
    // Both tweens have been started by now and run side by side, so the two waits hold the routine
    // until the later one ends, not for the sum of their lengths.
    co_await m_ColorTween->WaitForCompletion();
    co_await m_AppearTween->WaitForCompletion();
}

Engine::Routine DEMO_ShopCanvasSettings::_Hide() {
    // The same tweens run backwards, so the panel leaves the way it came, and the routine lasts
    // until both are back.
    m_AppearTween->PlayReverse();
    m_ColorTween->PlayReverse();
    co_await m_AppearTween->WaitForCompletion();
    co_await m_ColorTween->WaitForCompletion();
}

}  // namespace Kestrune::Shop::Demo
