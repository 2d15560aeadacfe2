#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Wendle::Sound {

/// A member of a game's enum of sound events, whose 0 means no sound. Any enum converts to it.
struct SoundEvent {
    template <class E>
    requires std::is_enum_v<E> SoundEvent(E event) : type(&typeid(E)), value(static_cast<int>(event)) {}

    const std::type_info* type;
    int value;
};

struct GameSound {
    static void Describe(Engine::Fields<GameSound>& fields);

    float DefaultVolumeScale = 1.f;
    Engine::Ref<Engine::AudioClip> Clip;
};

/// The sounds of a game's events, in the order of its enum from the value 1 on.
///
///     {"type": "SoundEventEnumerator", "m_GameSounds": [{"Clip": "sounds/pop", "DefaultVolumeScale": 0.8}]}
class SoundEventEnumerator : public Engine::Asset {
public:
    static void Describe(Engine::Fields<SoundEventEnumerator>& fields);

    /// Logs an error and raises `OutOfRangeError` for an event without an entry.
    const GameSound& GetSound(SoundEvent event) const;

private:
    std::vector<GameSound> m_GameSounds;
};

}  // namespace Wendle::Sound
