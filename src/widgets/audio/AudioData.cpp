/*
 * Names the fields of a sound event for the engine; the strings are the keys used in the asset,
 * such as Clips and MaxSoundCount, so renaming one breaks existing data.
 */
#include "widgets/audio/AudioData.h"

namespace Kestrune::Audio {

using namespace Engine;

void AudioData::Describe(Fields<AudioData>& fields) {
    // Still listed because AudioManager adds this clip to the candidates in Clips.
    fields.Add("Clip", &AudioData::Clip);
    fields.Add("Clips", &AudioData::Clips);
    fields.Add("Volume", &AudioData::Volume);
    fields.Add("Preset3D", &AudioData::Preset3D);
    fields.Add("SoundType", &AudioData::SoundType);
    fields.Add("MaxSoundCount", &AudioData::MaxSoundCount);
    fields.Add("AutoPitchEnabled", &AudioData::AutoPitchEnabled);
    fields.Add("Pitch", &AudioData::Pitch);
    fields.Add("PitchIncrement", &AudioData::PitchIncrement);
    fields.Add("PitchResetDelay", &AudioData::PitchResetDelay);
    fields.Add("MaxPitch", &AudioData::MaxPitch);
}

}  // namespace Kestrune::Audio
