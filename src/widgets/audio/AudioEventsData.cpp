/*
 * Looks up a sound event by its name; an unknown one is logged and comes back as null, which the
 * caller has to check before use.
 */
#include "widgets/audio/AudioEventsData.h"

#include "foundation/core/Debug.h"

namespace Kestrune::Audio {

using namespace Engine;

void AudioEventsData::Describe(Fields<AudioEventsData>& fields) {
    fields.Add("m_Events", &AudioEventsData::m_Events);
}

const AudioData* AudioEventsData::GetEvent(const std::string& eventName) const {
    const AudioData* data = m_Events.TryGetValue(eventName);
    if (!data) Debug::LogErrorCat("[AudioEvents] Trying to get an unknown audio event with name ", eventName);
    return data;
}

}  // namespace Kestrune::Audio
