/*
 * Plays the exposed sound event whenever the Button on the same object is clicked, reading the
 * field at each click.
 */
#include "game/ui/SoundButton.h"

#include "engine/ui/Button.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void SoundButton::Describe(Fields<SoundButton>& fields) {
    fields.Add("m_SoundToPlay", &SoundButton::m_SoundToPlay);
}

void SoundButton::OnCreate() {
    GetComponent<Button>()->OnClick.Subscribe(this, [this] { Wendle::Sound::SoundEngine::PlayEvent(m_SoundToPlay); });
}

}  // namespace tarnwick::ZUB::UI
