/*
 * Supplies the constructors, constants and arithmetic of fixed-size matrices. `Kind` is the
 * deriving class itself, so results come back as that class and not as a plain `Matrix`. Each
 * operator hands its operands to the `Matrix` operator and wraps the result in a `Kind`, which
 * therefore needs constructors that accept a matrix and a `Values`.
 */
#pragma once

#include "foundation/math/Matrix.h"

namespace Kestrune::Math {

/// What the fixed-size kinds of `Matrix` share. An array of another size raises `ArgumentError`.
template <class Kind, int SIZE>
class SquareMatrix : public Matrix {
public:
    explicit SquareMatrix(float value = 0.f) : Matrix(SIZE, value) {}
    explicit SquareMatrix(Values values) : SquareMatrix(std::make_shared<Values>(std::move(values))) {}
    explicit SquareMatrix(std::shared_ptr<Values> values) : Matrix(std::move(values)) {
        // Both tests are needed: the row count alone would let a 3 by 4 array pass as size 3.
        if (RowCount() != SIZE || !IsSquare()) throw Engine::ArgumentError("The array is not of the matrix's size");
    }
    /// Copies the top-left entries of any matrix that is large enough.
    explicit SquareMatrix(const Matrix& m) : Matrix(m.Corner(SIZE)) {}

    static Kind Zero() { return Kind(); }
    static Kind Identity() {
        return Kind(Values::Generate(SIZE, SIZE, [](int i, int j) { return i == j ? 1.f : 0.f; }));
    }

    friend Kind operator+(const Kind& a, const Kind& b) { return Kind(AsMatrix(a) + AsMatrix(b)); }
    friend Kind operator-(const Kind& a, const Kind& b) { return Kind(AsMatrix(a) - AsMatrix(b)); }
    friend Kind operator*(const Kind& a, const Kind& b) { return Kind(AsMatrix(a) * AsMatrix(b)); }
    friend Kind operator*(const Kind& m, float f) { return Kind(AsMatrix(m) * f); }
    friend Kind operator/(const Kind& m, float f) { return Kind(AsMatrix(m) / f); }

private:
    // Makes overload resolution choose the operators of `Matrix`. With operands of type `Kind`,
    // the operators above would call themselves without end.
    static const Matrix& AsMatrix(const Matrix& m) { return m; }
};

}  // namespace Kestrune::Math
