#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Engine {

/// Named levels in decibels, which code changes and groups follow.
///
///     {"type": "AudioMixer", "parameters": {"MainVolume": 0, "AmbienceVolume": -6}}
class AudioMixer final : public Asset {
public:
    /// At this level and below a group is silent. Above the highest it grows no louder.
    static constexpr float SILENT = -80.f;
    static constexpr float HIGHEST = 20.f;

    static void Describe(Fields<AudioMixer>& fields);

    /// None for a name that the mixer does not expose.
    std::optional<float> GetFloat(std::string_view name) const;
    /// Returns whether the mixer exposes that name.
    bool SetFloat(std::string_view name, float decibels);

private:
    std::map<std::string, float, std::less<>> m_Parameters;
};

/// What sources play into. Its level is its own "volume" plus the mixer's exposed parameter, if it names one, and its
/// parent's level applies on top.
///
///     {"type": "AudioMixerGroup", "mixer": "audio/Mixer", "parent": "audio/Main", "exposedVolume": "AmbienceVolume"}
class AudioMixerGroup final : public Asset {
public:
    static void Describe(Fields<AudioMixerGroup>& fields);

    Ref<AudioMixer> Mixer() const { return m_Mixer; }
    /// What it multiplies a sound by now, its parents included.
    float Gain() const;

private:
    void Check();

    Ref<AudioMixer> m_Mixer;
    Ref<AudioMixerGroup> m_Parent;
    std::string m_ExposedVolume;
    float m_Volume = 0.f;  ///< Decibels.
};

}  // namespace Engine
