#pragma once

#include "engine/core/Curve.h"

namespace Engine {

/// How a positional sound fades between its two distances.
enum class AudioRolloff {
    Logarithmic,  ///< Half as loud at each doubling of the minimum distance.
    Linear,       ///< Down to silence.
    Custom,       ///< By the roll-off curve; like `Linear` while that has no keys.
};

/// Where a source seems to be. It is one value, so that a preset can be copied to a source whole.
/// The curves run over the distance as a fraction of the maximum; one with keys replaces its plain number.
struct AudioPlacement {
    static void Describe(Fields<AudioPlacement>& fields);

    float SpatialBlendAt(float distance) const;
    float SpreadAt(float distance) const;
    /// Of the positional part of the sound, 0..1.
    float LoudnessAt(float distance) const;

    float stereoPan = 0.f;     ///< -1 (left) to 1, for the part that is not positional.
    float spatialBlend = 0.f;  ///< 0 is the same everywhere, 1 is fully positional.
    float spread = 0.f;        ///< The degrees that the sound covers around the listener, 0..360.
    float dopplerLevel = 1.f;  ///< 0 keeps a moving sound's pitch; 1 is true to air, with world units as metres.
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 1.f;
    float maxDistance = 500.f;
    Curve rolloffCurve;
    Curve spatialBlendCurve;
    Curve spreadCurve;
};

}  // namespace Engine
