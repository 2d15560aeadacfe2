#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Text.h"
#include "widgets/audio/AudioData.h"

namespace Kestrune::Audio::Demo {

/// Works the audio manager's switches from keys and buttons, and shows how they stand.
class DEMO_AudioController : public Engine::Component {
public:
    static void Describe(Engine::Fields<DEMO_AudioController>& fields);

    /// Those that enable or pause switch back and forth.
    void EnableAllSounds();
    void EnableSoundType();
    void StopSoundType();
    void SetGlobalVolume();
    void PauseAllSounds();
    void PauseSoundsType();
    void VolumeOn();
    void VolumeOff();

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void ShowStatus();

    Engine::Key m_StopAllSoundsKeyCode = Engine::Key::O;
    Engine::Key m_EnableSoundTypeKeyCode = Engine::Key::I;
    SoundType m_EnableSoundType = SoundType::SoundEffect;
    Engine::Key m_StopSoundTypeKeyCode = Engine::Key::A;
    SoundType m_StopSoundType = SoundType::SoundEffect;
    Engine::Key m_SetGlobalVolumeKeyCode = Engine::Key::M;
    float m_GlobalVolumeValue = 0.8f;
    Engine::Key m_PauseAllSoundsKeyCode = Engine::Key::P;
    Engine::Key m_PauseSoundTypeKeyCode = Engine::Key::M;
    SoundType m_PauseSoundType = SoundType::SoundEffect;
    Engine::Key m_SetVolumeOnKeyCode = Engine::Key::K;
    Engine::Key m_SetVolumeOffKeyCode = Engine::Key::L;
    Engine::Ref<Engine::AudioMixerGroup> m_MainAudioMixer;
    Engine::Ref<Engine::Text> m_StatusText;  ///< Optional.

    float m_DEBUGCurrentValue = 0.8f;  ///< The main level, on the scale of `AudioManager::SetVolume`.
};

}  // namespace Kestrune::Audio::Demo
