/*
 * Checks the seeded generator, then the shuffles, weighted picks, distinct picks and Gaussian
 * values that draw from it. Results are compared with known draws, with a second generator given
 * the same seed, or with statistics over many values. Edge cases are reached by choosing a seed
 * that makes the next product a wanted number.
 */
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "foundation/FoundationTest.h"
#include "foundation/core/ArrayExtensions.h"
#include "foundation/math/Random.h"
#include "foundation/math/SeededRandomExtensions.h"

namespace {

using namespace Kestrune::Math::Random;
using namespace testing;

/// A generator whose next product is `product`.
LehmerRandom AboutToGive(std::uint32_t product) {
    // Finds the inverse of RNG_NP1 modulo 2^32 by Newton's method, which works because the
    // multiplier is odd. An odd number is its own inverse in the lowest 3 bits, and each round
    // doubles the correct bits: 6, 12, 24, 48, so five rounds are more than enough for 32.
    std::uint32_t inverse = LehmerRandom::RNG_NP1;
    for (int i = 0; i < 5; ++i) inverse *= 2 - LehmerRandom::RNG_NP1 * inverse;
    return LehmerRandom(product * inverse);
}

TEST(LehmerRandomTest, ASeedGivesItsKnownDraws) {
    LehmerRandom random(1);
    EXPECT_EQ(random.GetRandomUInt(), 279470273u);
    // This is the second draw: 1105285505 is about 0.257 of the full range, and 10 + 0.257 * 100
    // is cut to 35. Current then shows that same draw without making a new one.
    EXPECT_EQ(random.Range(10, 110), 35);
    EXPECT_EQ(random.Current(), 1105285505u);
    EXPECT_EQ(random.Seed(), 1u);
    EXPECT_EQ(AboutToGive(4294967293).GetRandomUInt(), 2u);
    // A seed of 0 stays 0 after each multiplication, so the range gives its lower end.
    EXPECT_EQ(LehmerRandom(0).Range(3, 10), 3);
}

TEST(LehmerRandomTest, AnIntegerRangeNeverGivesItsEnd) {
    // This draw is so close to the top that it becomes exactly 1 as a float, and scaling it alone
    // would give the excluded end, 10 instead of 9.
    EXPECT_EQ(AboutToGive(4294967290).Value(), 1.f);
    EXPECT_EQ(AboutToGive(4294967290).Range(3, 10), 9);
    EXPECT_EQ(AboutToGive(4294967290).Range(5, 5), 5);
    // The width of this range, 4294967295, does not fit in an int.
    EXPECT_EQ(AboutToGive(4294967290).Range(INT_MIN, INT_MAX), INT_MAX - 1);
}

TEST(LehmerRandomTest, AShuffleIsOneCycleAndRepeatsWithItsSeed) {
    std::vector<int> seeded{0, 1, 2, 3};
    LehmerRandom random(1);
    Kestrune::SeededRandom::SeededRandomExtensions::Shuffle(seeded, random);
    EXPECT_THAT(seeded, ElementsAre(1, 2, 3, 0));

    int next[50];
    std::iota(next, next + 50, 0);
    ArrayExtensions::Shuffle(next);
    // Follows the entries from index 0 until they lead back to it. Only a single cycle visits all
    // 50; a shuffle that allowed every permutation would form one in just 1 of 50 cases.
    int length = 1;
    for (int at = next[0]; at != 0; at = next[at]) ++length;
    EXPECT_EQ(length, 50);
}

TEST(RandomSelectionsTest, AWeightedPickTakesTheFirstItemThatReachesTheDraw) {
    const std::vector<char> items{'a', 'b', 'c'};
    const auto pick = [&](std::uint32_t product, float sum) {
        LehmerRandom random = AboutToGive(product);
        int index = -1;
        return GetRandomElementFromWeightedList(items, std::vector{1.f, 0.f, 3.f}, sum, random, index);
    };
    // A sum of 0 makes the picker add up the weights itself, here 4. The product 2^30 is a quarter
    // of the range, so the draw is 1, which the running total reaches at a.
    EXPECT_EQ(pick(1u << 30, 0.f), 'a');
    // The draw is 0.375 * 4 = 1.5. The running totals are 1, 1 and 4, so b with its weight of 0 is
    // passed over.
    EXPECT_EQ(pick(3u << 29, 0.f), 'c');
    // A stated sum of 8 puts the draw at 6, beyond the real total of 4, so no item reaches it.
    EXPECT_THAT([&] { pick(3u << 30, 8.f); }, ThrowsMessage<Engine::Error>("Unreachable exception"));
}

TEST(RandomSelectionsTest, DistinctPicksNeverRepeat) {
    LehmerRandom a(7), b(7);
    const std::vector<int> pool{3, 4, 5, 6, 7};
    const std::vector<int> drawn = GetRandomNonDuplicateInts(3, 7, 9, a);
    EXPECT_THAT(drawn, UnorderedElementsAreArray(pool));
    EXPECT_EQ(drawn, GetRandomNonDuplicates(pool, 9, b));
    EXPECT_THAT(GetRandomGaussianNonDuplicates(pool, 9, a), UnorderedElementsAreArray(pool));
    EXPECT_EQ(GetRandomFromHashSet(std::set{4}, a), 4);
    // Filling a pool with this whole range would take gigabytes, so two picks must work without
    // one.
    EXPECT_THAT(GetRandomNonDuplicateInts(1, INT_MAX, 2, a), SizeIs(2));
    // An end just below the start is an empty range, while one further below is an error.
    EXPECT_THAT(GetRandomNonDuplicateInts(3, 2, 1, a), IsEmpty());
    EXPECT_THROW(GetRandomNonDuplicateInts(3, 1, 1, a), Engine::ArgumentError);
    EXPECT_THROW(GetRandomFromList(std::vector<int>(), a), Engine::OutOfRangeError);
}

TEST(RandomSelectionsTest, DistinctIntegersAreThoseOfAPoolOfTheRangeDrawnAlike) {
    struct Case {
        int minValue, maxValue, count;
    };
    // Dense ranges, sparse ones (some with many draws landing near each other), and counts of nothing, one, all but
    // one, all and more than all.
    const Case cases[] = {{0, 0, 1},       {0, 9, 0},          {0, 9, 1},      {0, 9, 9},          {0, 9, 10},
                          {0, 9, 25},      {-5, 5, -1},        {-40, 87, 64},  {0, 999, 1000},     {1, 1024, 15},
                          {0, 4095, 4095}, {-3000, 96999, 50}, {0, 9999, 150}, {-7000, 6999, 200}, {-3000, 96999, 1600},
                          {0, 99999, 20}};
    for (const auto [minValue, maxValue, count] : cases) {
        SCOPED_TRACE(fmt::format("{}..{}, {} of them", minValue, maxValue, count));
        std::vector<int> pool(static_cast<std::size_t>(maxValue - minValue + 1));
        std::iota(pool.begin(), pool.end(), minValue);
        LehmerRandom a(2024), b(2024);
        EXPECT_EQ(GetRandomNonDuplicateInts(minValue, maxValue, count, a), GetRandomNonDuplicates(pool, count, b));
        // Equal states mean that both ways advance the generator alike, so later draws do not
        // depend on which was used.
        EXPECT_EQ(a.Current(), b.Current());
    }
}

TEST(RandomSelectionsTest, GaussianValuesHaveTheirMeanAndSpreadAndAreAlwaysFinite) {
    LehmerRandom random(12345), stuck(0);
    constexpr int COUNT = 20000;
    double sum = 0, squares = 0;
    for (int i = 0; i < COUNT; ++i) {
        const double value = RandomGaussian(5.f, 2.f, random);
        sum += value;
        squares += (value - 5) * (value - 5);
        ASSERT_THAT(RandomGaussianRange(0, 10, random), AllOf(Ge(0), Le(9)));
    }
    // The mean of 20000 values with spread 2 varies by about 2 / sqrt(20000) = 0.014, so 0.1
    // leaves ample room.
    EXPECT_NEAR(sum / COUNT, 5.0, 0.1);
    EXPECT_NEAR(std::sqrt(squares / COUNT), 2.0, 0.1);
    // This generator gives nothing but 0, so drawing again until a usable value turns up would
    // never end.
    EXPECT_TRUE(std::isfinite(RandomGaussian(0.f, 1.f, stuck)));
}

}  // namespace
