/*
 * Looks up named decibel levels and turns them into the factor that a group applies to sound.
 * `Check` runs after loading and refuses a group that is its own ancestor, since `Gain` climbs the
 * parents by recursion and would not return from such a ring. `Gain` reads the mixer afresh, so a
 * changed parameter counts from the next call.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Errors.h"

namespace Engine {

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Add("parameters", &AudioMixer::m_Parameters);
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto found = m_Parameters.find(name);
    return found == m_Parameters.end() ? std::nullopt : std::optional(found->second);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto found = m_Parameters.find(name);
    if (found != m_Parameters.end()) found->second = decibels;
    return found != m_Parameters.end();
}

void AudioMixerGroup::Describe(Fields<AudioMixerGroup>& fields) {
    fields.Add("mixer", &AudioMixerGroup::m_Mixer);
    fields.Add("parent", &AudioMixerGroup::m_Parent);
    fields.Add("exposedVolume", &AudioMixerGroup::m_ExposedVolume);
    fields.Add("volume", &AudioMixerGroup::m_Volume);
    fields.AfterLoad(&AudioMixerGroup::Check);
}

void AudioMixerGroup::Check() {
    if (!m_ExposedVolume.empty() && !(m_Mixer && m_Mixer->GetFloat(m_ExposedVolume))) {
        throw FormatError("the mixer exposes no parameter '" + m_ExposedVolume + "'");
    }
    for (auto group = m_Parent; group; group = group->m_Parent) {
        if (group.Get() == this) throw FormatError("the group plays into itself");
    }
}

float AudioMixerGroup::Gain() const {
    const float level = m_Volume + (m_Mixer ? m_Mixer->GetFloat(m_ExposedVolume).value_or(0.f) : 0.f);
    // Written this way round, a level that is not a number is silent too.
    if (!(level > AudioMixer::SILENT)) return 0.f;
    // Decibels add and factors multiply: -6 with a parameter of -14 makes -20 dB, or 0.1, and a
    // parent at 0.5 brings that to 0.05. The cap holds for each group alone, so a chain can exceed
    // a factor of 10.
    return std::pow(10.f, std::min(level, AudioMixer::HIGHEST) / 20.f) * (m_Parent ? m_Parent->Gain() : 1.f);
}

}  // namespace Engine
