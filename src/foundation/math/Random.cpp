#include "foundation/math/Random.h"

#include <bit>
#include <cmath>
#include <numeric>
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

namespace {

/// Finds the `rank`th value (from 0) of 0 to size - 1 that is not taken yet, and takes it.
/// A dense range counts what is taken in a binary indexed tree; a sparse one keeps what is taken in order.
class FreeValues {
public:
    FreeValues(int size, int count) : m_Dense(std::int64_t{size} <= std::int64_t{count} * DENSE_FACTOR) {
        if (m_Dense) {
            m_TakenIn.assign(static_cast<std::size_t>(size) + 1, 0);
        } else {
            m_Taken.reserve(static_cast<std::size_t>(count));
        }
    }

    int Take(int rank) { return m_Dense ? TakeDense(rank) : TakeSparse(rank); }

private:
    /// Past this many values of the range per draw, clearing the tree costs more than shifting the values taken.
    static constexpr std::int64_t DENSE_FACTOR = 64;

    int TakeDense(int rank) {
        // m_TakenIn[i] counts what is taken among the i & -i values that end at i (from 1).
        const int size = static_cast<int>(m_TakenIn.size()) - 1;
        int at = 0;
        for (int step = std::bit_floor(static_cast<unsigned>(size)); step > 0; step /= 2) {
            if (at + step > size) continue;
            const int free = step - m_TakenIn[at + step];
            if (free <= rank) {
                at += step;
                rank -= free;
            }
        }
        for (int i = at + 1; i <= size; i += i & -i) ++m_TakenIn[i];
        return at;
    }

    int TakeSparse(int rank) {
        // Below the ith value taken (from 0) lie m_Taken[i] - i free ones.
        // That count never falls as i grows, so the values taken below the one sought are found by halving.
        int below = 0;
        for (int left = static_cast<int>(m_Taken.size()); left > 0;) {
            const int half = left / 2;
            if (m_Taken[below + half] - (below + half) <= rank) {
                below += half + 1;
                left -= half + 1;
            } else {
                left = half;
            }
        }
        const int value = rank + below;
        m_Taken.insert(m_Taken.begin() + below, value);
        return value;
    }

    bool m_Dense;
    std::vector<int> m_TakenIn;
    std::vector<int> m_Taken;
};

}  // namespace

std::vector<int> GetRandomNonDuplicateInts(int minValue, int maxValue, int count, LehmerRandom& random) {
    const std::int64_t size = std::int64_t{maxValue} - minValue + 1;
    if (size < 0 || !std::in_range<int>(size)) throw Engine::ArgumentError("The range's size is negative or too large");

    // The same draws as removing each from a pool of what is left, without building or shifting that pool.
    count = std::clamp(count, 0, static_cast<int>(size));
    FreeValues values(static_cast<int>(size), count);
    std::vector<int> drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    for (int left = static_cast<int>(size); std::ssize(drawn) < count; --left) {
        drawn.push_back(static_cast<int>(minValue + std::int64_t{values.Take(random.Range(0, left))}));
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
