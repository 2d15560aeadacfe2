#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Testing {

/// Listens to the real mix through the loopback device. Make one after the runtime has started and before any sound
/// plays; from then on every frame adds its length of sound. What a frame asks for is heard in that frame's part.
///
///     SoundRecorder recorder;
///     SoundEngine::PlayEvent(ZUBSoundEvents::Win);
///     RunFor(1.0);
///     EXPECT_GT(recorder.Take().Peak(), 0.1f);
class SoundRecorder {
public:
    static constexpr int SAMPLE_RATE = 44100;

    struct Recording {
        /// The largest sample of either side; 1 is full scale.
        float Peak() const;
        /// The root mean square of the left and the right side.
        Engine::Vec2 Loudness() const;
        /// In hertz, for a single tone that lasts the whole recording.
        float Frequency() const;

        std::vector<Engine::Vec2> samples;
        std::vector<std::string> clips;  ///< The names of those that started.
    };

    SoundRecorder();
    ~SoundRecorder();

    /// What was heard since the last call.
    Recording Take();

private:
    static void RecordFrame();

    Recording m_Recording;
    Engine::Subscription m_OnPlayed;
};

/// The bytes of a mono WAV file of a sine tone, for `WriteAsset`.
std::string ToneWav(float frequency, float seconds, float amplitude = 0.25f);

}  // namespace Testing
