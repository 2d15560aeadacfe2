/*
 * Does arithmetic on flat number spans and on float grids. The window functions share one bounds
 * test, `IsPointInsideEnough`: reading or writing a window reaches it through `CheckWindow`, which
 * throws, while convolution calls it directly and yields 0 instead. The grid-wide convolution runs
 * the single-point one for each cell and collects the results in a new grid, so no cell sees an
 * already convolved neighbour.
 */
#include "foundation/core/ArrayExtensions.h"

#include <cmath>
#include <numeric>

namespace ArrayExtensions {

namespace {

void CheckWindow(const FloatGrid& a, int width, int height, int x, int y) {
    // Only an odd size has a middle cell: a width of 5 reaches 5 / 2 = 2 cells to each side.
    // Negative odd sizes fail as well, since their remainder is -1.
    if (width % 2 != 1 || height % 2 != 1 || !IsPointInsideEnough(a, x, y, width / 2, height / 2)) {
        throw Engine::OutOfRangeError("A window must have odd sizes and lie inside its grid");
    }
}

}  // namespace

float Sum(std::span<const float> array) {
    return std::accumulate(array.begin(), array.end(), 0.f);
}

double Sum(std::span<const double> array) {
    return std::accumulate(array.begin(), array.end(), 0.0);
}

int Sum(std::span<const int> array) {
    // Adding in 64 bits avoids signed overflow, and the cast keeps the low 32 bits: INT_MAX + 1
    // gives INT_MIN.
    return static_cast<int>(std::accumulate(array.begin(), array.end(), std::int64_t{0}));
}

float Norm(std::span<const float> array) {
    return std::sqrt(std::inner_product(array.begin(), array.end(), array.begin(), 0.f));
}

void Normalize(std::span<const float> a, std::span<float> res) {
    if (res.size() < a.size()) throw Engine::OutOfRangeError("The result is shorter than the array");
    // The loop scales what `res` already holds. Taking the norm before the first write lets both
    // spans be the same memory.
    const float norm = Norm(a);
    for (float& value : res.first(a.size())) value /= norm;
}

FloatGrid HadamardProduct(const FloatGrid& a1, const FloatGrid& a2) {
    return FloatGrid::Generate(a1.Rows(), a1.Columns(), [&](int i, int j) { return a1(i, j) * a2(i, j); });
}

void DivideInPlace(FloatGrid& a, float f) {
    if (f == 0.f) throw Engine::DivideByZeroError("A grid was divided by zero");
    for (float& value : a) value /= f;
}

void MultiplyInPlace(FloatGrid& a, float f) {
    for (float& value : a) value *= f;
}

bool IsSquare(const FloatGrid& a) {
    return a.Rows() == a.Columns();
}

FloatGrid Transpose(const FloatGrid& a) {
    return FloatGrid::Generate(a.Columns(), a.Rows(), [&](int i, int j) { return a(j, i); });
}

bool IsPointInsideEnough(const FloatGrid& a, int x, int y, int xDistance, int yDistance) {
    // With 5 rows and a distance of 1, x may be 1 to 3.
    return x >= xDistance && y >= yDistance && x < std::int64_t{a.Rows()} - xDistance &&
           y < std::int64_t{a.Columns()} - yDistance;
}

FloatGrid ComputeWindowCenteredAtPoint(const FloatGrid& a, int windowWidth, int windowHeight, int x, int y) {
    CheckWindow(a, windowWidth, windowHeight, x, y);
    // For a width of 3 at x = 4, i from 0 to 2 reads rows 3 to 5.
    return FloatGrid::Generate(windowWidth, windowHeight,
                               [&](int i, int j) { return a(x - windowWidth / 2 + i, y - windowHeight / 2 + j); });
}

void SetWindowValuesCenteredAtPoint(FloatGrid& a, const FloatGrid& window, int x, int y) {
    // Checked before the first write, so a window that does not fit leaves the grid as it was.
    CheckWindow(a, window.Rows(), window.Columns(), x, y);
    for (int i = 0; i < window.Rows(); ++i) {
        for (int j = 0; j < window.Columns(); ++j)
            a(x - window.Rows() / 2 + i, y - window.Columns() / 2 + j) = window(i, j);
    }
}

float Convolute(const FloatGrid& a, const FloatGrid& kernel, ConvolutionMethod method, int x, int y) {
    const int halfWidth = kernel.Rows() / 2, halfHeight = kernel.Columns() / 2;
    // There are no partial sums: a 3 by 3 kernel on a 5 by 5 grid computes only the inner 3 by 3
    // cells.
    if (method != ConvolutionMethod::ZeroOutOfBounds || !IsPointInsideEnough(a, x, y, halfWidth, halfHeight))
        return 0.f;

    float sum = 0.f;
    for (int i = 0; i < kernel.Rows(); ++i) {
        for (int j = 0; j < kernel.Columns(); ++j) sum += a(x - halfWidth + i, y - halfHeight + j) * kernel(i, j);
    }
    return sum;
}

FloatGrid Convolute(const FloatGrid& a, const FloatGrid& kernel, ConvolutionMethod method) {
    return FloatGrid::Generate(a.Rows(), a.Columns(), [&](int x, int y) { return Convolute(a, kernel, method, x, y); });
}

}  // namespace ArrayExtensions
