/*
 * Gives the closed 2 by 2 formulas, reading entries directly and leaving eigenvalues to the
 * quadratic solver.
 */
#include "foundation/math/Matrix2.h"

#include "foundation/math/EquationSolver.h"

namespace Kestrune::Math {

float Matrix2::Determinant(const Matrix& m) {
    return m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
}

std::vector<float> Matrix2::EigenValues(const Matrix& m) {
    // Roots of x² - trace x + determinant: a diagonal of 2 and 3 gives x² - 5x + 6, so 2 and 3.
    return EquationSolver::SolveSecondDegree(1.f, -(m(0, 0) + m(1, 1)), Determinant(m));
}

std::optional<Matrix2> Matrix2::Inverse(const Matrix& m) {
    const float determinant = Determinant(m);
    if (determinant == 0.f) return std::nullopt;
    return Matrix2(Values{{m(1, 1), -m(0, 1)}, {-m(1, 0), m(0, 0)}}) / determinant;
}

Engine::Vec2 operator*(const Matrix2& m, Engine::Vec2 v) {
    return {m(0, 0) * v.x + m(0, 1) * v.y, m(1, 0) * v.x + m(1, 1) * v.y};
}

}  // namespace Kestrune::Math
