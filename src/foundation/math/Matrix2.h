#pragma once

#include "engine/core/Math.h"
#include "foundation/math/SquareMatrix.h"

namespace Kestrune::Math {

/// The static forms work on the top-left 2 by 2 entries of any matrix.
class Matrix2 final : public SquareMatrix<Matrix2, 2> {
public:
    using Matrix::Determinant;
    using Matrix::EigenValues;
    using SquareMatrix::SquareMatrix;

    static float Determinant(const Matrix& m);
    static std::vector<float> EigenValues(const Matrix& m);
    static std::optional<Matrix2> Inverse(const Matrix& m);
    std::optional<Matrix2> Inverse() const { return Inverse(*this); }
};

Engine::Vec2 operator*(const Matrix2& m, Engine::Vec2 v);

}  // namespace Kestrune::Math
