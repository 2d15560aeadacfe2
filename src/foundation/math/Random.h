#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/core/CheckedAt.h"
#include "foundation/math/LehmerRandom.h"

/// Random choices. Pass a seeded generator for choices that repeat. A pick from nothing raises `OutOfRangeError`.
namespace Kestrune::Math::Random {

using SeededRandom::LehmerRandom;

float RandomGaussian(float mean, float stdDev, LehmerRandom& random = LehmerRandom::GlobalInstance());
/// Around the middle, with the ends three standard deviations away and never passed.
float RandomGaussianRange(float minValue, float maxValue, LehmerRandom& random = LehmerRandom::GlobalInstance());
/// `maxValue` is excluded.
int RandomGaussianRange(int minValue, int maxValue, LehmerRandom& random = LehmerRandom::GlobalInstance());

/// Up to `count` different integers from `minValue` to `maxValue`, both included, in the order drawn.
/// Raises `ArgumentError` for a range of negative size.
std::vector<int> GetRandomNonDuplicateInts(int minValue, int maxValue, int count,
                                           LehmerRandom& random = LehmerRandom::GlobalInstance());

namespace Detail {

int WeightedIndex(std::size_t itemCount, std::span<const float> weights, float sumWeight, LehmerRandom& random);

template <class Items>
auto DrawDistinct(const Items& items, int count, auto drawBelow) {
    std::vector<typename Items::value_type> pool(items.begin(), items.end()), drawn;
    for (; count > 0 && !pool.empty(); --count) {
        const auto pick = pool.begin() + drawBelow(static_cast<int>(pool.size()));
        drawn.push_back(std::move(*pick));
        pool.erase(pick);
    }
    return drawn;
}

}  // namespace Detail

/// Each item is as likely as its weight. `sumWeight` saves adding the weights up; pass 0 when it is not known. One
/// that is too large can raise an error. `index` receives the chosen position.
template <class T>
T GetRandomElementFromWeightedList(const std::vector<T>& items, std::span<const float> weights, float sumWeight,
                                   LehmerRandom& random, int& index) {
    index = Detail::WeightedIndex(items.size(), weights, sumWeight, random);
    return Core::CheckedAt(items, index);
}

template <class T>
T GetRandomElementFromWeightedList(const std::vector<T>& items, std::span<const float> weights) {
    int index = 0;
    return GetRandomElementFromWeightedList(items, weights, 0.f, LehmerRandom::GlobalInstance(), index);
}

template <class T>
T GetRandomFromList(const std::vector<T>& items, LehmerRandom& random = LehmerRandom::GlobalInstance()) {
    return Core::CheckedAt(items, random.Range(0, static_cast<int>(items.size())));
}

template <class Set>
auto GetRandomFromHashSet(const Set& items, LehmerRandom& random = LehmerRandom::GlobalInstance()) {
    return GetRandomFromList(std::vector<typename Set::value_type>(items.begin(), items.end()), random);
}

/// Up to `count` elements of a list or set, none twice, in the order drawn.
template <class Items>
auto GetRandomNonDuplicates(const Items& items, int count, LehmerRandom& random = LehmerRandom::GlobalInstance()) {
    return Detail::DrawDistinct(items, count, [&](int size) { return random.Range(0, size); });
}

/// The same, favouring the middle of those that are left.
template <class Items>
auto GetRandomGaussianNonDuplicates(const Items& items, int count,
                                    LehmerRandom& random = LehmerRandom::GlobalInstance()) {
    return Detail::DrawDistinct(items, count, [&](int size) { return RandomGaussianRange(0, size, random); });
}

}  // namespace Kestrune::Math::Random
