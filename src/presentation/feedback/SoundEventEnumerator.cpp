/*
 * Finds a sound by its event's number, and names the fields that asset data can set.
 */
#include "presentation/feedback/SoundEventEnumerator.h"

#include "engine/core/Errors.h"
#include "foundation/core/Debug.h"

namespace Wendle::Sound {

void GameSound::Describe(Engine::Fields<GameSound>& fields) {
    fields.Add("DefaultVolumeScale", &GameSound::DefaultVolumeScale);
    fields.Add("Clip", &GameSound::Clip);
}

void SoundEventEnumerator::Describe(Engine::Fields<SoundEventEnumerator>& fields) {
    fields.Add("m_GameSounds", &SoundEventEnumerator::m_GameSounds);
}

const GameSound& SoundEventEnumerator::GetSound(SoundEvent event) const {
    // Events count from 1 and the vector from 0: with three sounds, the values 1 to 3 give the
    // indexes 0 to 2, while 0 and 4 are refused.
    if (event.value < 1 || event.value > std::ssize(m_GameSounds)) {
        Debug::LogErrorCat("[Sound Engine] Trying to access out of bounds event with name ",
                           Engine::EnumName(*event.type, event.value));
        throw Engine::OutOfRangeError(Debug::Cat(Name(), " has no sound number ", event.value));
    }
    return m_GameSounds[static_cast<std::size_t>(event.value - 1)];
}

}  // namespace Wendle::Sound
