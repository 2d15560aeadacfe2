#pragma once

#include <string>
#include <vector>

namespace MakeSounds {

/// The loudness of each overtone of a voice, at a multiple of its pitch.
struct Partial {
    double ratio;
    double gain;
};

using Timbre = std::vector<Partial>;

/// One struck note. It glides from `pitch` to `endPitch` in its first `glide` seconds and dies away over `length`.
struct Note {
    double start = 0.0;  ///< Seconds.
    double length = 0.2;
    double pitch = 440.0;   ///< Hertz.
    double endPitch = 0.0;  ///< 0 keeps the pitch.
    double glide = 0.06;
    double gain = 1.0;
    double wobble = 0.0;  ///< Depth of a jelly-like vibrato, as a fraction of the pitch.
};

/// A mono sound that notes are added to. Every note rises from silence and ends in it, so nothing clicks.
class Sound {
public:
    Sound& Add(const Timbre& timbre, const Note& note);

    /// Notes of the given pitches, one every `step` seconds, otherwise like `first`.
    Sound& AddRun(const Timbre& timbre, Note first, double step, const std::vector<double>& pitches);

    /// A 16-bit WAV file whose peak lies well below clipping.
    std::string EncodeWav() const;

private:
    std::vector<double> m_Samples;
};

/// The pitch that many semitones above middle C.
double Semitone(int steps);

}  // namespace MakeSounds
