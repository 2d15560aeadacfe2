#include "foundation/math/Random.h"

#include <cmath>
#include <numeric>
#include <set>
#include <utility>

#include "engine/core/Math.h"

namespace Kestrune::Math::Random {

float RandomGaussian(float mean, float stdDev, LehmerRandom& random) {
    constexpr float SMALLEST_DRAW = 0x1p-32f;  // Stands in for 0, which has no logarithm.
    const float u1 = std::max(random.Range(0.f, 1.f), SMALLEST_DRAW);
    const float u2 = random.Range(0.f, 1.f);
    return std::sqrt(-2.f * std::log(u1)) * std::cos(2.f * Engine::PI * u2) * stdDev + mean;
}

float RandomGaussianRange(float minValue, float maxValue, LehmerRandom& random) {
    const float value = RandomGaussian((minValue + maxValue) * 0.5f, (maxValue - minValue) / 6.f, random);
    return Engine::Clamp(value, minValue, maxValue);
}

int RandomGaussianRange(int minValue, int maxValue, LehmerRandom& random) {
    const int last = maxValue > minValue ? maxValue - 1 : minValue;
    const float value = RandomGaussianRange(static_cast<float>(minValue), static_cast<float>(last), random);
    return Engine::Clamp(Engine::RoundToInt(value), minValue, last);
}

std::vector<int> GetRandomNonDuplicateInts(int minValue, int maxValue, int count, LehmerRandom& random) {
    const std::int64_t size = std::int64_t{maxValue} - minValue + 1;
    if (size < 0 || !std::in_range<int>(size)) throw Engine::ArgumentError("The range's size is negative or too large");

    // The pool of what is left is never built: a position in it is found by stepping over what was taken.
    std::set<int> taken;
    std::vector<int> drawn;
    for (int left = static_cast<int>(size); left > 0 && std::ssize(drawn) < count; --left) {
        int value = minValue + random.Range(0, left);
        for (auto gone = taken.begin(); gone != taken.end() && *gone <= value; ++gone) ++value;
        taken.insert(value);
        drawn.push_back(value);
    }
    return drawn;
}

int Detail::WeightedIndex(std::size_t itemCount, std::span<const float> weights, float sumWeight,
                          LehmerRandom& random) {
    if (sumWeight == 0.f) sumWeight = std::accumulate(weights.begin(), weights.end(), 0.f);
    const float draw = random.Range(0.f, sumWeight);
    float total = 0.f;
    for (int index = 0; std::cmp_less(index, itemCount); ++index) {
        total += Core::CheckedAt(weights, index);
        if (draw <= total) return index;
    }
    throw Engine::Error("Unreachable exception");
}

}  // namespace Kestrune::Math::Random
