#pragma once

#include <algorithm>
#include <span>

#include "foundation/core/CollectionExtensions.h"
#include "foundation/core/Grid.h"

/// On a grid, x counts rows and y columns. Windows and kernels have odd sizes; a window that does not lie inside its
/// grid raises `OutOfRangeError`.
namespace ArrayExtensions {

using CollectionExtensions::Shuffle;
using FloatGrid = Kestrune::Core::Grid<float>;

enum class ConvolutionMethod {
    ZeroOutOfBounds,  ///< 0 wherever the kernel sticks out of the grid.
};

template <class Array, class T>
void Fill(Array& array, const T& value) {
    std::fill(std::begin(array), std::end(array), value);
}

template <class Array, class T>
void Populate(Array& array, const T& value) {
    Fill(array, value);
}

float Sum(std::span<const float> array);
double Sum(std::span<const double> array);
/// Wraps around at the ends of the range.
int Sum(std::span<const int> array);

float Norm(std::span<const float> array);
/// Divides as many elements of `res` as `a` has by the norm of `a`. Pass `a`, or a copy of it, to normalize it.
void Normalize(std::span<const float> a, std::span<float> res);

/// Cell by cell, over the size of `a1`.
FloatGrid HadamardProduct(const FloatGrid& a1, const FloatGrid& a2);
/// Raises `DivideByZeroError`.
void DivideInPlace(FloatGrid& a, float f);
void MultiplyInPlace(FloatGrid& a, float f);
bool IsSquare(const FloatGrid& a);
FloatGrid Transpose(const FloatGrid& a);

/// Whether (x, y) is at least that far from the grid's edges.
bool IsPointInsideEnough(const FloatGrid& a, int x, int y, int xDistance, int yDistance);
FloatGrid ComputeWindowCenteredAtPoint(const FloatGrid& a, int windowWidth, int windowHeight, int x, int y);
void SetWindowValuesCenteredAtPoint(FloatGrid& a, const FloatGrid& window, int x, int y);

/// The sum of the window around (x, y) times the kernel, which is not flipped.
float Convolute(const FloatGrid& a, const FloatGrid& kernel, ConvolutionMethod method, int x, int y);
/// The same for every cell.
FloatGrid Convolute(const FloatGrid& a, const FloatGrid& kernel, ConvolutionMethod method);

}  // namespace ArrayExtensions
