/*
 * Turns key presses into calls on `AudioManager` and shows the result as text. The frame update
 * polls the keys, runs the matching public methods and then writes the status. The switching
 * methods ask the manager for the present state and request its opposite, so no copy is kept here
 * that could fall out of step. The volume takes another path: the fixed update reads it back from
 * the mixer into `m_DEBUGCurrentValue`, and the status prints that value.
 */
#include "debug/demos/audio/DEMO_AudioController.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::Audio::Demo {

using namespace Engine;

namespace {

// Being disabled outranks being paused: `(false, true)` gives "off", and "paused" appears only for
// audio that is enabled.
const char* StateText(bool enabled, bool paused) {
    return !enabled ? "off" : paused ? "paused" : "on";
}

}  // namespace

// `m_DEBUGCurrentValue` is left out because the fixed update works it out again from the mixer.
void DEMO_AudioController::Describe(Fields<DEMO_AudioController>& fields) {
    fields.Add("m_StopAllSoundsKeyCode", &DEMO_AudioController::m_StopAllSoundsKeyCode);
    fields.Add("m_EnableSoundTypeKeyCode", &DEMO_AudioController::m_EnableSoundTypeKeyCode);
    fields.Add("m_EnableSoundType", &DEMO_AudioController::m_EnableSoundType);
    fields.Add("m_StopSoundTypeKeyCode", &DEMO_AudioController::m_StopSoundTypeKeyCode);
    fields.Add("m_StopSoundType", &DEMO_AudioController::m_StopSoundType);
    fields.Add("m_SetGlobalVolumeKeyCode", &DEMO_AudioController::m_SetGlobalVolumeKeyCode);
    fields.Add("m_GlobalVolumeValue", &DEMO_AudioController::m_GlobalVolumeValue);
    fields.Add("m_PauseAllSoundsKeyCode", &DEMO_AudioController::m_PauseAllSoundsKeyCode);
    fields.Add("m_PauseSoundTypeKeyCode", &DEMO_AudioController::m_PauseSoundTypeKeyCode);
    fields.Add("m_PauseSoundType", &DEMO_AudioController::m_PauseSoundType);
    fields.Add("m_SetVolumeOnKeyCode", &DEMO_AudioController::m_SetVolumeOnKeyCode);
    fields.Add("m_SetVolumeOffKeyCode", &DEMO_AudioController::m_SetVolumeOffKeyCode);
    fields.Add("m_MainAudioMixer", &DEMO_AudioController::m_MainAudioMixer);
    fields.Add("m_StatusText", &DEMO_AudioController::m_StatusText);
}

void DEMO_AudioController::OnUpdate() {
    if (Input::GetKeyDown(m_StopAllSoundsKeyCode)) EnableAllSounds();
    if (Input::GetKeyDown(m_EnableSoundTypeKeyCode)) EnableSoundType();
    if (Input::GetKeyDown(m_StopSoundTypeKeyCode)) StopSoundType();
    if (Input::GetKeyDown(m_SetGlobalVolumeKeyCode)) SetGlobalVolume();
    if (Input::GetKeyDown(m_PauseAllSoundsKeyCode)) PauseAllSounds();
    if (Input::GetKeyDown(m_PauseSoundTypeKeyCode)) PauseSoundsType();
    if (Input::GetKeyDown(m_SetVolumeOnKeyCode)) VolumeOn();
    if (Input::GetKeyDown(m_SetVolumeOffKeyCode)) VolumeOff();
    // Comes after the keys, so that the text is built once this frame's presses have been passed
    // on.
    if (m_StatusText) ShowStatus();
}

// Needs `m_MainAudioMixer` to be set, whereas the status text may be missing.
void DEMO_AudioController::OnFixedUpdate() {
    // If the mixer gives no value, 0 is used as the level on the mixer's own scale, before the
    // conversion below.
    const float level = m_MainAudioMixer->Mixer()->GetFloat(AudioManager::MAIN_AUDIO_MIXER_VOLUME).value_or(0.f);
    // Linear: `SILENT` becomes 0, `HIGHEST` becomes 1, and a level halfway between them 0.5.
    m_DEBUGCurrentValue = (level - AudioMixer::SILENT) / (AudioMixer::HIGHEST - AudioMixer::SILENT);
}

// The "Effects" part is fixed to `SoundType::SoundEffect`, whatever types the enable and pause
// fields name.
void DEMO_AudioController::ShowStatus() {
    m_StatusText->SetText(fmt::format("Audio {}  ·  Effects {}  ·  Volume {:.2f}",
                                      StateText(AudioManager::IsAudioEnable(), AudioManager::IsAudioPause()),
                                      StateText(AudioManager::IsAudioEnable(SoundType::SoundEffect),
                                                AudioManager::IsAudioPause(SoundType::SoundEffect)),
                                      m_DEBUGCurrentValue));
}

void DEMO_AudioController::EnableAllSounds() {
    AudioManager::SetAudioEnabled(!AudioManager::IsAudioEnable());
}

void DEMO_AudioController::EnableSoundType() {
    AudioManager::SetAudioEnabled(!AudioManager::IsAudioEnable(m_EnableSoundType), m_EnableSoundType);
}

void DEMO_AudioController::StopSoundType() {
    AudioManager::StopSoundsType(m_StopSoundType);
}

void DEMO_AudioController::SetGlobalVolume() {
    AudioManager::SetVolume(m_GlobalVolumeValue);
}

void DEMO_AudioController::PauseAllSounds() {
    AudioManager::AudioPaused(!AudioManager::IsAudioPause());
}

// Pausing one type has separate calls for the two directions, so the state picks the call instead
// of being passed negated as in `PauseAllSounds`.
void DEMO_AudioController::PauseSoundsType() {
    if (AudioManager::IsAudioPause(m_PauseSoundType)) {
        AudioManager::Unpause(m_PauseSoundType);
    } else {
        AudioManager::Pause(m_PauseSoundType);
    }
}

void DEMO_AudioController::VolumeOn() {
    AudioManager::VolumeOn();
}

void DEMO_AudioController::VolumeOff() {
    AudioManager::VolumeOff();
}

}  // namespace Kestrune::Audio::Demo
