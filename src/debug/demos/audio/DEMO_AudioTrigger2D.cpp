/*
 * Starts, stops and pauses the sounds of one event, and mirrors their state in two optional
 * lights. Starting goes through the virtual `Play`, which leaves the new source in `m_UsedSource`;
 * a derived trigger replaces just that step. Stopping works on the event as a whole, while pausing
 * works on that one source.
 */
#include "debug/demos/audio/DEMO_AudioTrigger2D.h"

#include "engine/input/Input.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::Audio::Demo {

using namespace Engine;

void DEMO_AudioTrigger2D::Describe(Fields<DEMO_AudioTrigger2D>& fields) {
    fields.Add("m_AudioEnum", &DEMO_AudioTrigger2D::m_AudioEnum);
    fields.Add("m_IsLooping", &DEMO_AudioTrigger2D::m_IsLooping);
    fields.Add("m_StopLastSound", &DEMO_AudioTrigger2D::m_StopLastSound);
    fields.Add("m_DelayToStart", &DEMO_AudioTrigger2D::m_DelayToStart);
    fields.Add("m_TimeToFadeInSound", &DEMO_AudioTrigger2D::m_TimeToFadeInSound);
    fields.Add("m_TimeToFadeOutSound", &DEMO_AudioTrigger2D::m_TimeToFadeOutSound);
    fields.Add("m_UseCustomVolume", &DEMO_AudioTrigger2D::m_UseCustomVolume);
    fields.Add("m_CustomVolume", &DEMO_AudioTrigger2D::m_CustomVolume);
    fields.Add("m_StartKeycode", &DEMO_AudioTrigger2D::m_StartKeycode);
    fields.Add("m_StopKeycode", &DEMO_AudioTrigger2D::m_StopKeycode);
    fields.Add("m_PauseKeycode", &DEMO_AudioTrigger2D::m_PauseKeycode);
    fields.Add("m_PlayingLight", &DEMO_AudioTrigger2D::m_PlayingLight);
    fields.Add("m_PausedLight", &DEMO_AudioTrigger2D::m_PausedLight);
}

void DEMO_AudioTrigger2D::OnUpdate() {
    if (Input::GetKeyDown(m_StartKeycode)) PlaySound();
    if (Input::GetKeyDown(m_StopKeycode)) StopSound();
    if (Input::GetKeyDown(m_PauseKeycode)) PauseSound();
    // Read after the keys, so the lights take this frame's presses into account.
    const bool playing = AudioManager::IsPlaying(m_AudioEnum);
    // Asks the source and not `m_AudioPaused`, which knows only the pauses made through this
    // trigger.
    const bool held = playing && m_UsedSource && m_UsedSource->IsPaused();
    // Without a paused light, the playing light stays on during a pause; with one, the two are
    // never on together.
    if (m_PlayingLight) m_PlayingLight->SetActive(playing && !(held && m_PausedLight));
    if (m_PausedLight) m_PausedLight->SetActive(held);
}

void DEMO_AudioTrigger2D::PlaySound() {
    // Must come before `Play`: it stops by event, so afterwards it would catch the new sound too.
    if (m_StopLastSound) StopSound();
    // A new sound starts unpaused, so the next `PauseSound` has to pause it.
    m_AudioPaused = false;
    Play();
}

void DEMO_AudioTrigger2D::Play() {
    m_UsedSource = AudioManager::Play(m_AudioEnum, m_IsLooping, 1.f, Volume(), m_TimeToFadeInSound, m_DelayToStart);
}

void DEMO_AudioTrigger2D::StopSound() {
    AudioManager::Stop(m_AudioEnum, m_TimeToFadeOutSound);
}

void DEMO_AudioTrigger2D::PauseSound() {
    // There is no source until something has been played.
    if (!m_UsedSource) return;
    m_AudioPaused = !m_AudioPaused;
    if (m_AudioPaused) {
        AudioManager::Pause(m_UsedSource);
    } else {
        AudioManager::Unpause(m_UsedSource);
    }
}

}  // namespace Kestrune::Audio::Demo
