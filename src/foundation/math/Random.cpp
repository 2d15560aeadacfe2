#include "foundation/math/Random.h"

#include <algorithm>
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

/// Finds the `rank`th value (from 0) of 0 to size - 1 that is not taken yet, and takes it, in time that grows with the
/// logarithm of the size. The range is cut into buckets of equal width, and a binary indexed tree counts what is
/// taken in each. A dense range has buckets of one value; in a sparse one, about one bucket a draw keeps what is taken
/// in it in order, so that memory follows the count, not the size.
class FreeValues {
public:
    FreeValues(int size, int count)
        : m_Width(std::int64_t{size} <= std::int64_t{count} * DENSE_FACTOR ? 1 : CeilDivide(size, std::max(count, 1))) {
        const auto buckets = static_cast<std::size_t>(CeilDivide(size, m_Width));
        m_TakenIn.assign(buckets + 1, 0);
        if (m_Width > 1) m_TakenInBucket.resize(buckets);
    }

    int Take(int rank) {
        // m_TakenIn[i] counts what is taken among the i & -i buckets that end at bucket i (from 1). The last bucket
        // may reach past the range; those values come after every real one and are never the one sought.
        const int buckets = static_cast<int>(m_TakenIn.size()) - 1;
        int bucket = 0;
        std::int64_t left = rank;
        for (int step = std::bit_floor(static_cast<unsigned>(buckets)); step > 0; step /= 2) {
            if (bucket + step > buckets) continue;
            const std::int64_t free = step * m_Width - m_TakenIn[bucket + step];
            if (free <= left) {
                bucket += step;
                left -= free;
            }
        }
        for (int i = bucket + 1; i <= buckets; i += i & -i) ++m_TakenIn[i];
        const std::int64_t first = bucket * m_Width;
        if (m_Width == 1) return static_cast<int>(first);

        // Below the ith value taken in the bucket (from 0) lie taken[i] - first - i free ones of it. That count
        // never falls as i grows, so the values taken below the one sought are found by halving.
        std::vector<int>& taken = m_TakenInBucket[static_cast<std::size_t>(bucket)];
        int below = 0;
        for (int rest = static_cast<int>(taken.size()); rest > 0;) {
            const int half = rest / 2;
            if (taken[below + half] - first - (below + half) <= left) {
                below += half + 1;
                rest -= half + 1;
            } else {
                rest = half;
            }
        }
        const auto value = static_cast<int>(first + left + below);
        taken.insert(taken.begin() + below, value);
        return value;
    }

private:
    static std::int64_t CeilDivide(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

    /// Past this many values of the range per draw, a bucket of one value each would cost more memory than it saves.
    static constexpr std::int64_t DENSE_FACTOR = 64;

    std::int64_t m_Width;  ///< Values in a bucket.
    std::vector<int> m_TakenIn;
    std::vector<std::vector<int>> m_TakenInBucket;  ///< In order; for buckets wider than one value.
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
