/*
 * Solves quadratics by the discriminant, and linear systems by reducing the matrix and reading the
 * unknowns off its last column.
 */
#include "foundation/math/EquationSolver.h"

#include <cmath>

namespace Kestrune::Math::EquationSolver {

std::vector<float> SolveSecondDegree(float a, float b, float c) {
    if (a == 0.f) return b == 0.f ? std::vector<float>() : std::vector{-c / b};

    const float discriminant = b * b + a * -4.f * c;
    if (discriminant < 0.f) return {};
    if (discriminant == 0.f) return {b / (a * -2.f)};
    const float root = std::sqrt(discriminant);
    // For x² - 3x + 2 the discriminant is 1, which gives 1 and 2.
    return {(-b - root) / (2.f * a), (root - b) / (2.f * a)};
}

LinearSolution SolveLinearSystem(Matrix& m, bool useCopy) {
    if (useCopy) {
        Matrix copy = m;
        return SolveLinearSystem(copy, false);
    }
    if (m.ColumnCount() == 0) throw Engine::ArgumentError("A linear system needs a column of constants");

    const int constants = m.ColumnCount() - 1;
    const std::vector<int> pivots = m.ApplyGaussianElimination().pivotIndices;
    // Pivot columns ascend, so testing the last is enough. A pivot among the constants means a row
    // that says 0 = 1.
    LinearSolution result{pivots.empty() || pivots.back() != constants, std::vector<float>(constants)};
    for (int row = 0; result.hasSolution && row < std::ssize(pivots); ++row)
        result.solution[pivots[row]] = m(row, constants);
    return result;
}

}  // namespace Kestrune::Math::EquationSolver
