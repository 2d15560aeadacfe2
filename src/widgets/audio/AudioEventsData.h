#pragma once

#include "foundation/data/SerializableDictionaryV1.h"
#include "widgets/audio/AudioData.h"

namespace Kestrune::Audio {

using StringAudioDataDictionary = SerializableDictionaries::V1::SerializableDictionary<std::string, AudioData>;

/// The sound events, by the names of their enum's members.
///
///     {"type": "AudioEventsData", "m_Events": {"Coin": {"Clips": ["sounds/coin"], "MaxSoundCount": 4}}}
class AudioEventsData final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<AudioEventsData>& fields);

    const StringAudioDataDictionary& Events() const { return m_Events; }
    /// Null, with an error in the log, for an unknown name.
    const AudioData* GetEvent(const std::string& eventName) const;

private:
    StringAudioDataDictionary m_Events;
};

}  // namespace Kestrune::Audio
