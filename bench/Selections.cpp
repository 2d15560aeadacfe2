/*
 * Compares two ways to draw 80,000 distinct numbers, from a range and from a list that holds the
 * same range.
 */
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "Goals.h"
#include "foundation/math/Random.h"

namespace Bench {

void MeasureSelections() {
    using namespace Kestrune::Math::Random;
    constexpr int SIZE = 80'000;

    std::vector<int> list(SIZE);
    std::iota(list.begin(), list.end(), 0);
    // A new generator with seed 1 in each run makes the repeats equal, and DoNotOptimize keeps the
    // unused result from being optimised away.
    const auto integers = [] {
        LehmerRandom random(1);
        benchmark::DoNotOptimize(GetRandomNonDuplicateInts(0, SIZE - 1, SIZE, random));
    };
    const auto fromList = [&list] {
        LehmerRandom random(1);
        benchmark::DoNotOptimize(GetRandomNonDuplicates(list, SIZE, random));
    };
    ReportRatio("All of 0 to 79,999 as distinct integers, against the same draws from a list", integers, fromList, 2.0);
}

}  // namespace Bench
