/*
 * Evaluates a curve as cubic Bezier segments between neighbouring keys. Time and value are each a
 * Bezier of one shared parameter, so Evaluate first finds the parameter for the time, then
 * computes the value there. The search for the segment relies on the keys being sorted, which the
 * constructor and the load hook see to.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace Engine {

namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float s = 1.f - t;
    return s * s * s * a + 3.f * s * t * (s * b + t * c) + t * t * t * d;
}

/// The parameter at which a segment with these weights has used up `fraction` of its time.
float ParameterAt(float fraction, float outWeight, float inWeight) {
    // With both weights at a third, the time Bezier reduces to the parameter itself, so no search
    // is needed.
    if (outWeight == Keyframe().outWeight && inWeight == Keyframe().inWeight) return fraction;
    float low = 0.f, high = 1.f;
    // Bisection needs time to rise with the parameter, as it does for weights in 0..1. After 24
    // halvings the interval is about 6e-8 wide, near a float's precision.
    for (int i = 0; i < 24; ++i) {
        const float middle = (low + high) / 2.f;
        (Bezier(0.f, outWeight, 1.f - inWeight, 1.f, middle) < fraction ? low : high) = middle;
    }
    return (low + high) / 2.f;
}

}  // namespace

void Keyframe::Describe(Fields<Keyframe>& fields) {
    fields.Add("time", &Keyframe::time);
    fields.Add("value", &Keyframe::value);
    fields.Add("inTangent", &Keyframe::inTangent);
    fields.Add("outTangent", &Keyframe::outTangent);
    fields.Add("inWeight", &Keyframe::inWeight);
    fields.Add("outWeight", &Keyframe::outWeight);
}

void Curve::Describe(Fields<Curve>& fields) {
    fields.Add("keys", &Curve::m_Keys);
    // Loading fills m_Keys without the sorting constructor.
    fields.AfterLoad(&Curve::Sort);
}

Curve::Curve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    Sort();
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero.
    const float slope = startTime == endTime ? 0.f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, 0.f, slope}, {endTime, endValue, slope, 0.f}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

void Curve::Sort() {
    // Stable, so keys at the same time keep their given order, and Evaluate at that time starts
    // from the last of them.
    std::ranges::stable_sort(m_Keys, {}, &Keyframe::time);
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.f;
    // The first key strictly later than `time`. Hence from.time <= time < to->time below, and the
    // length is never zero.
    const auto to = std::ranges::upper_bound(m_Keys, time, {}, &Keyframe::time);
    if (to == m_Keys.begin()) return to->value;
    const Keyframe& from = to[-1];
    if (to == m_Keys.end() || std::isinf(from.outTangent) || std::isinf(to->inTangent)) return from.value;

    const float length = to->time - from.time;
    const float t = ParameterAt((time - from.time) / length, from.outWeight, to->inWeight);
    return Bezier(from.value, from.value + from.outTangent * from.outWeight * length,
                  to->value - to->inTangent * to->inWeight * length, to->value, t);
}

}  // namespace Engine
