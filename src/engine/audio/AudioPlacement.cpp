/*
 * Works out how positional, how wide and how loud a source is at a distance. Blend and spread come
 * from their curve if it has keys, else from the plain number, and are clamped here because loaded
 * values and curves may leave the range. Loudness follows the chosen roll-off.
 */
#include "engine/audio/AudioPlacement.h"

#include "engine/core/Fields.h"

namespace Engine {

namespace {

// With a maximum of 25, a distance of 5 reads the curve at 0.2.
float Along(const Curve& curve, float distance, float maxDistance, float withoutKeys) {
    return curve.Keys().empty() ? withoutKeys : curve.Evaluate(InverseLerp(0.f, maxDistance, distance));
}

}  // namespace

void AudioPlacement::Describe(Fields<AudioPlacement>& fields) {
    fields.Add("stereoPan", &AudioPlacement::stereoPan);
    fields.Add("spatialBlend", &AudioPlacement::spatialBlend);
    fields.Add("spread", &AudioPlacement::spread);
    fields.Add("dopplerLevel", &AudioPlacement::dopplerLevel);
    fields.Add("rolloff", &AudioPlacement::rolloff);
    fields.Add("minDistance", &AudioPlacement::minDistance);
    fields.Add("maxDistance", &AudioPlacement::maxDistance);
    fields.Add("rolloffCurve", &AudioPlacement::rolloffCurve);
    fields.Add("spatialBlendCurve", &AudioPlacement::spatialBlendCurve);
    fields.Add("spreadCurve", &AudioPlacement::spreadCurve);
}

float AudioPlacement::SpatialBlendAt(float distance) const {
    return Clamp01(Along(spatialBlendCurve, distance, maxDistance, spatialBlend));
}

float AudioPlacement::SpreadAt(float distance) const {
    return Clamp(Along(spreadCurve, distance, maxDistance, spread), 0.f, 360.f);
}

float AudioPlacement::LoudnessAt(float distance) const {
    if (rolloff == AudioRolloff::Logarithmic) {
        // Beyond the maximum the sound fades no further, but it does not go silent: with distances
        // of 1 and 500 it stays at 0.002.
        const float heardAt = std::min(distance, maxDistance);
        // At 4 units with a minimum of 1 this is 0.25. The check against 0 keeps a zero distance
        // out of the division when the minimum is negative.
        return heardAt > minDistance && heardAt > 0.f ? Clamp01(minDistance / heardAt) : 1.f;
    }
    // Between 1 and 25, a distance of 13 gives 0.5.
    const float linear = 1.f - InverseLerp(minDistance, maxDistance, distance);
    return rolloff == AudioRolloff::Linear ? linear : Clamp01(Along(rolloffCurve, distance, maxDistance, linear));
}

}  // namespace Engine
