/*
 * Hands out audio sources from queues and takes them back, so that a component is reused where one
 * is free. A taken source is in no queue until it comes back, and it then joins the end of the
 * line. Flat sources live on the home object, which has to be set by filling the pool before a
 * take can grow it; positional ones live on the sounding object, in a queue of their own.
 */
#include "widgets/audio/AudioSourcePool.h"

#include "foundation/core/Debug.h"
#include "widgets/audio/AudioTransformLinker.h"

namespace Kestrune::Audio {

using namespace Engine;

namespace {

constexpr int DEFAULT_PRIORITY = 128;

// Null entries are purged first, so the front is usable or the queue is empty; the empty result
// tells the caller to add a source.
Ref<AudioSource> TakeOldest(std::deque<Ref<AudioSource>>& queue) {
    std::erase(queue, nullptr);
    if (queue.empty()) return {};
    const Ref<AudioSource> source = queue.front();
    queue.pop_front();
    return source;
}

// Writes every one of these settings on each take, because a reused source still carries those of
// its last sound.
void ApplyPreset(AudioSource& source, Ref<SceneObject> preset) {
    const Ref<AudioSource> model = preset ? preset->GetComponent<AudioSource>() : nullptr;
    if (preset && !model) Debug::LogWarningCat("[Sound] No AudioSource found in preset: ", preset->Name());

    source.SetPlayOnEnable(false);
    source.SetMute(model && model->Mute());
    source.SetPriority(model ? model->Priority() : DEFAULT_PRIORITY);
    source.SetPlacement(model ? model->Placement()
                              : AudioPlacement{.spatialBlend = 1.f,
                                               .dopplerLevel = 0.f,
                                               .rolloff = AudioRolloff::Custom,
                                               .minDistance = 0.f,
                                               .maxDistance = AudioSourcePool::PRESET_AUDIO_SOURCE_MAX_DISTANCE});
}

}  // namespace

void AudioSourcePool::Fill(SceneObject& home, int count) {
    m_Home = home;
    for (int i = 0; i < count; ++i) m_AvailableSources.push_back(home.AddComponent<AudioSource>());
}

Ref<AudioSource> AudioSourcePool::Take2D() {
    if (const Ref<AudioSource> source = TakeOldest(m_AvailableSources)) return source;
    Debug::LogWarning(
        "[AudioManager] Not enough sources available! Consider increasing the number of initial sources with: "
        "\"m_InitialSourceCount\"");
    return m_Home->AddComponent<AudioSource>();
}

Ref<AudioSource> AudioSourcePool::Take3D(Transform& host, Ref<SceneObject> preset) {
    if (!host.GetComponent<AudioTransformLinker>()) host.Object().AddComponent<AudioTransformLinker>();
    // The lookup creates the host's queue on first use, which is what later lets a returned source
    // find its way back.
    Ref<AudioSource> source = TakeOldest(m_BeingPlayedTransformSourcesData[host.InstanceId()]);
    if (!source) source = host.Object().AddComponent<AudioSource>();
    ApplyPreset(*source, preset);
    return source;
}

void AudioSourcePool::Return(Ref<AudioSource> source, bool positional) {
    if (!source) return;
    if (!positional) return m_AvailableSources.push_back(source);
    // A plain find adds no entry, so a host forgotten while its sound was playing does not get a
    // queue again.
    const auto host = m_BeingPlayedTransformSourcesData.find(source->GetTransform().InstanceId());
    if (host != m_BeingPlayedTransformSourcesData.end()) host->second.push_back(source);
}

void AudioSourcePool::Forget(const Transform& host) {
    m_BeingPlayedTransformSourcesData.erase(host.InstanceId());
}

}  // namespace Kestrune::Audio
