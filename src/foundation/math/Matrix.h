#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Grid.h"

namespace Kestrune::Math {

/// A dense matrix of floats, indexed `m(row, column)` from 0. An index outside it raises `OutOfRangeError`, and
/// operands whose sizes do not fit raise `ArgumentError`. A copy has entries of its own.
class Matrix {
public:
    using Values = Core::Grid<float>;

    struct Pivots {
        std::vector<int> pivotIndices;   ///< The columns, in order.
        std::vector<float> pivotValues;  ///< What each was before its row was divided by it.
    };

    Matrix(int rows, int columns, float value = 0.f) : Matrix(Values(rows, columns, value)) {}
    explicit Matrix(int size, float value = 0.f) : Matrix(size, size, value) {}
    explicit Matrix(Values values) : Matrix(std::make_shared<Values>(std::move(values))) {}
    /// Works on the caller's array itself, so each sees what the other writes.
    explicit Matrix(std::shared_ptr<Values> values);
    Matrix(const Matrix& m) : Matrix(m.GetArray()) {}
    Matrix& operator=(const Matrix& m);
    virtual ~Matrix() = default;

    int RowCount() const { return GetArray().Rows(); }
    int ColumnCount() const { return GetArray().Columns(); }
    bool IsSquare() const { return RowCount() == ColumnCount(); }

    float& operator()(int i, int j) { return GetArray()(i, j); }
    float operator()(int i, int j) const { return GetArray()(i, j); }
    /// 0 outside the matrix.
    float GetClampedValue(int i, int j) const { return GetArray().Contains(i, j) ? GetArray()(i, j) : 0.f; }
    std::vector<float> GetRow(int i) const;
    std::vector<float> GetColumn(int j) const;
    Values& GetArray() { return *m_MatrixValues; }
    const Values& GetArray() const { return *m_MatrixValues; }

    void DivideInPlace(float f);
    void DivideRowInPlace(int rowIndex, float f);
    void SwapRowsInPlace(int rowIndex1, int rowIndex2);
    /// Takes `factor` times the source row from the destination row.
    void SubstractRowInPlace(int rowDestinationIndex, int rowSourceIndex, float factor);
    /// Brings the matrix to reduced row echelon form, with partial pivoting.
    Pivots ApplyGaussianElimination();

    float Trace() const;
    Matrix Transpose() const;
    /// A copy of the top-left square of that size.
    Values Corner(int size) const;

    /// These two need 2 or 3 rows, and else raise `NotImplementedError`.
    float Determinant() const;
    /// None when the determinant is exactly 0.
    std::optional<Matrix> Inverse() const;
    /// The real ones, the smaller first. Raises `NotImplementedError` unless the matrix is 2 by 2.
    std::vector<float> EigenValues() const;

    virtual std::string ToString() const;

private:
    std::shared_ptr<Values> m_MatrixValues;
};

Matrix operator+(const Matrix& m1, const Matrix& m2);
Matrix operator-(const Matrix& m1, const Matrix& m2);
Matrix operator*(const Matrix& m1, const Matrix& m2);
Matrix operator*(const Matrix& m, float f);
Matrix operator/(const Matrix& m, float f);

}  // namespace Kestrune::Math
