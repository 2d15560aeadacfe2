#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Kestrune::Audio {

enum class SoundType { SoundEffect, Ambience };

/// How one sound event plays.
struct AudioData {
    using ClipList = std::vector<Engine::Ref<Engine::AudioClip>>;

    static void Describe(Engine::Fields<AudioData>& fields);

    AudioData() = default;
    AudioData(Engine::Ref<Engine::AudioClip> clip, ClipList clips) : Clip(clip), Clips(std::move(clips)) {}
    AudioData(ClipList clips, float volume, Engine::Ref<Engine::SceneObject> preset3D)
        : Clips(std::move(clips)), Volume(volume), Preset3D(preset3D) {}

    Engine::Ref<Engine::AudioClip> Clip;  ///< Deprecated: one more candidate, with a warning.
    ClipList Clips;                       ///< Each play picks one at random.
    float Volume = 1.f;
    Engine::Ref<Engine::SceneObject> Preset3D;  ///< A template whose audio source the positional plays imitate.
    Audio::SoundType SoundType = Audio::SoundType::SoundEffect;
    int MaxSoundCount = 0;  ///< In play at once; 0 for no limit.
    /// The first play, and each within `PitchResetDelay` seconds of the last, is one increment higher.
    bool AutoPitchEnabled = false;
    float Pitch = 1.f;
    float PitchIncrement = 1.f;
    float PitchResetDelay = 2.f;
    float MaxPitch = 3.f;
};

}  // namespace Kestrune::Audio
