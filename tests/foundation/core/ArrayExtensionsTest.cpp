/*
 * Checks grid and vector helpers on numbers small enough to work out by hand, including the
 * windows and sizes they must refuse.
 */
#include "foundation/FoundationTest.h"
#include "foundation/core/ArrayExtensions.h"

namespace {

using namespace ArrayExtensions;

TEST(ArrayExtensionsTest, WindowsAndKernelsAreCentredAndNotFlipped) {
    FloatGrid grid{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    EXPECT_EQ(ComputeWindowCenteredAtPoint(grid, 3, 1, 1, 2), (FloatGrid{{3}, {7}, {11}}));
    // The kernel doubles the right neighbour, so 2 becomes 6; a flipped kernel would give 2. The
    // outer columns are 0 because the window sticks out there.
    EXPECT_EQ(Convolute(grid, {{0, 0, 2}}, ConvolutionMethod::ZeroOutOfBounds),
              (FloatGrid{{0, 6, 8, 0}, {0, 14, 16, 0}, {0, 22, 24, 0}}));

    // The final transpose still shows the first row intact, so a refused window must write
    // nothing.
    EXPECT_THROW(SetWindowValuesCenteredAtPoint(grid, {{-1, -2, -3}}, 0, 3), Engine::OutOfRangeError);
    EXPECT_THROW(ComputeWindowCenteredAtPoint(grid, 2, 1, 1, 1), Engine::OutOfRangeError);
    EXPECT_THROW(DivideInPlace(grid, 0.f), Engine::DivideByZeroError);
    SetWindowValuesCenteredAtPoint(grid, {{-1, -2, -3}}, 2, 1);
    EXPECT_EQ(Transpose(grid), (FloatGrid{{1, 5, -1}, {2, 6, -2}, {3, 7, -3}, {4, 8, 12}}));
}

TEST(ArrayExtensionsTest, SumsNormsAndProducts) {
    EXPECT_EQ(Sum(std::vector{INT_MAX, 1}), INT_MIN);
    EXPECT_EQ(HadamardProduct({{1, 2}}, {{3, 4}}), (FloatGrid{{3, 8}}));
    std::vector<float> values{3, 4};
    // Input and output are the same vector, so the length 5 must be known before the first write.
    Normalize(values, values);
    EXPECT_THAT(values, testing::ElementsAre(0.6f, 0.8f));
}

}  // namespace
