#pragma once

#include <deque>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"

namespace Kestrune::Audio {

/// The free sources of an `AudioManager`, longest unused first: plain ones on the manager's object, and positional ones
/// on each object that has sounded. Sources are added when needed and never removed.
class AudioSourcePool {
public:
    static constexpr float PRESET_AUDIO_SOURCE_MAX_DISTANCE = 25.f;

    void Fill(Engine::SceneObject& home, int count);
    /// An empty pool warns and grows by one.
    Engine::Ref<Engine::AudioSource> Take2D();
    /// Set up like the preset's source, or else as fully positional.
    Engine::Ref<Engine::AudioSource> Take3D(Engine::Transform& host, Engine::Ref<Engine::SceneObject> preset);
    /// A source that is gone, or whose host was forgotten, is dropped.
    void Return(Engine::Ref<Engine::AudioSource> source, bool positional);
    void Forget(const Engine::Transform& host);

private:
    using Queue = std::deque<Engine::Ref<Engine::AudioSource>>;

    Engine::Ref<Engine::SceneObject> m_Home;
    Queue m_AvailableSources;
    std::map<std::int64_t, Queue> m_BeingPlayedTransformSourcesData;  ///< By the host's instance id.
};

}  // namespace Kestrune::Audio
