#pragma once

#include <vector>

namespace Engine {

template <class>
class Fields;

struct Keyframe {
    static void Describe(Fields<Keyframe>& fields);

    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;  ///< Slope on arriving; an infinite one holds the previous value up to this key.
    float outTangent = 0.f;
    float inWeight = 1.f / 3.f;  ///< How far the tangent reaches, as a fraction of the segment's time.
    float outWeight = 1.f / 3.f;
};

/// A function of time through keys with tangents and weights, constant beyond its first and last key.
/// Stored as {"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 1}]}.
class Curve {
public:
    static void Describe(Fields<Curve>& fields);

    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Linear(float startTime = 0.f, float startValue = 0.f, float endTime = 1.f, float endValue = 1.f);
    static Curve EaseInOut(float startTime = 0.f, float startValue = 0.f, float endTime = 1.f, float endValue = 1.f);

    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    void Sort();

    std::vector<Keyframe> m_Keys;
};

}  // namespace Engine
