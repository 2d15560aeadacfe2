#pragma once

#include <vector>

#include "foundation/math/Matrix.h"

namespace Kestrune::Math::EquationSolver {

/// The real roots of a x² + b x + c = 0, the smaller first when a is positive. With a = 0, the linear root or none.
std::vector<float> SolveSecondDegree(float a, float b, float c);

struct LinearSolution {
    bool hasSolution;
    std::vector<float> solution;  ///< An unknown that is free is 0, and so are all when there is no solution.
};

/// `m` has a row per equation, with the constants in its last column. Without `useCopy` it is reduced in place.
LinearSolution SolveLinearSystem(Matrix& m, bool useCopy = true);

}  // namespace Kestrune::Math::EquationSolver
