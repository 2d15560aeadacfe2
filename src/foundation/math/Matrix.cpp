/*
 * Implements dense matrix arithmetic on a grid held by shared pointer. The in-place methods write
 * to that grid, while the operators build a new matrix and leave their operands alone. Elimination
 * is composed of the row operations, and determinants, inverses and eigenvalues are handed to
 * `Matrix2` or `Matrix3` by size.
 */
#include "foundation/math/Matrix.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/Culture.h"
#include "foundation/core/ArrayExtensions.h"
#include "foundation/math/Matrix2.h"
#include "foundation/math/Matrix3.h"

namespace Kestrune::Math {

namespace {

void RequireFit(bool fits, const Matrix& m1, const Matrix& m2) {
    if (fits) return;
    throw Engine::ArgumentError(fmt::format("Matrices of {} by {} and {} by {} do not fit together", m1.RowCount(),
                                            m1.ColumnCount(), m2.RowCount(), m2.ColumnCount()));
}

[[noreturn]] void ThrowUnsupportedSize() {
    throw Engine::NotImplementedError("This is not available for a matrix of that size");
}

}  // namespace

Matrix::Matrix(std::shared_ptr<Values> values) : m_MatrixValues(std::move(values)) {
    // The other methods dereference the pointer without a test, so null is refused here.
    if (!m_MatrixValues) throw Engine::ArgumentNullError("values");
}

Matrix& Matrix::operator=(const Matrix& m) {
    // Makes a new grid instead of writing into the old one. A matrix that shared a caller's array
    // therefore stops sharing it, and that array keeps its values.
    if (this != &m) m_MatrixValues = std::make_shared<Values>(m.GetArray());
    return *this;
}

std::vector<float> Matrix::GetRow(int i) const {
    std::vector<float> row;
    for (int j = 0; j < ColumnCount(); ++j) row.push_back((*this)(i, j));
    return row;
}

std::vector<float> Matrix::GetColumn(int j) const {
    std::vector<float> column;
    for (int i = 0; i < RowCount(); ++i) column.push_back((*this)(i, j));
    return column;
}

void Matrix::DivideInPlace(float f) {
    for (float& entry : GetArray()) entry /= f;
}

void Matrix::DivideRowInPlace(int rowIndex, float f) {
    for (int j = 0; j < ColumnCount(); ++j) (*this)(rowIndex, j) /= f;
}

void Matrix::SwapRowsInPlace(int rowIndex1, int rowIndex2) {
    for (int j = 0; j < ColumnCount(); ++j) std::swap((*this)(rowIndex1, j), (*this)(rowIndex2, j));
}

void Matrix::SubstractRowInPlace(int rowDestinationIndex, int rowSourceIndex, float factor) {
    for (int j = 0; j < ColumnCount(); ++j) (*this)(rowDestinationIndex, j) -= factor * (*this)(rowSourceIndex, j);
}

// `row` is the next row to receive a pivot and equals the number found so far. For the rows (0, 2,
// 4) and (1, 1, 3), column 0 takes pivot 1 from the second row and swaps it up. Column 1 then has
// pivot 2, and the result is (1, 0, 1) and (0, 1, 2), with pivot columns 0 and 1.
Matrix::Pivots Matrix::ApplyGaussianElimination() {
    Pivots pivots;
    for (int row = 0, column = 0; row < RowCount() && column < ColumnCount(); ++column) {
        int largest = row;
        for (int i = row + 1; i < RowCount(); ++i) {
            if (std::abs((*this)(i, column)) > std::abs((*this)(largest, column))) largest = i;
        }
        const float pivot = (*this)(largest, column);
        // Nothing to divide by from this row down, so the same row tries the next column.
        if (pivot == 0.f) continue;

        pivots.pivotIndices.push_back(column);
        pivots.pivotValues.push_back(pivot);
        DivideRowInPlace(largest, pivot);
        SwapRowsInPlace(largest, row);
        // Rows above the pivot are cleared as well as those below, which makes the form reduced
        // and lets `SolveLinearSystem` read the unknowns without back substitution.
        for (int i = 0; i < RowCount(); ++i) {
            // The factor must be passed by value: the subtraction turns this very entry to 0
            // before it reaches the later columns.
            if (i != row) SubstractRowInPlace(i, row, (*this)(i, column));
        }
        ++row;
    }
    return pivots;
}

float Matrix::Trace() const {
    float sum = 0.f;
    // The shorter side bounds the diagonal of a matrix that is not square.
    for (int i = 0; i < std::min(RowCount(), ColumnCount()); ++i) sum += (*this)(i, i);
    return sum;
}

Matrix Matrix::Transpose() const {
    return Matrix(ArrayExtensions::Transpose(GetArray()));
}

Matrix::Values Matrix::Corner(int size) const {
    // `std::cref` keeps the matrix from being copied with all its entries. A size beyond either
    // side raises `OutOfRangeError`.
    return Values::Generate(size, size, std::cref(*this));
}

float Matrix::Determinant() const {
    // Only the row count chooses the form, so a 2 by 3 matrix gives the determinant of its left
    // square.
    if (RowCount() == 2) return Matrix2::Determinant(*this);
    if (RowCount() == 3) return Matrix3::Determinant(*this);
    ThrowUnsupportedSize();
}

std::optional<Matrix> Matrix::Inverse() const {
    if (RowCount() == 2) return Matrix2::Inverse(*this);
    if (RowCount() == 3) return Matrix3::Inverse(*this);
    ThrowUnsupportedSize();
}

std::vector<float> Matrix::EigenValues() const {
    if (RowCount() != 2 || !IsSquare()) ThrowUnsupportedSize();
    return Matrix2::EigenValues(*this);
}

std::string Matrix::ToString() const {
    std::string text = fmt::format("Matrix({},{})\n", RowCount(), ColumnCount());
    for (int i = 0; i < RowCount(); ++i) {
        text += '(';
        for (float entry : GetRow(i)) text += Engine::Culture::ToText(entry) + ",";
        text += ")\n";
    }
    return text;
}

Matrix operator+(const Matrix& m1, const Matrix& m2) {
    RequireFit(m1.RowCount() == m2.RowCount() && m1.ColumnCount() == m2.ColumnCount(), m1, m2);
    return Matrix(
        Matrix::Values::Generate(m1.RowCount(), m1.ColumnCount(), [&](int i, int j) { return m1(i, j) + m2(i, j); }));
}

Matrix operator-(const Matrix& m1, const Matrix& m2) {
    // The size check is the one in the addition.
    return m1 + m2 * -1.f;
}

Matrix operator*(const Matrix& m1, const Matrix& m2) {
    // A 2 by 3 matrix times a 3 by 4 one passes and gives 2 by 4.
    RequireFit(m1.ColumnCount() == m2.RowCount(), m1, m2);
    return Matrix(Matrix::Values::Generate(m1.RowCount(), m2.ColumnCount(), [&](int i, int j) {
        float sum = 0.f;
        for (int k = 0; k < m1.ColumnCount(); ++k) sum += m1(i, k) * m2(k, j);
        return sum;
    }));
}

Matrix operator*(const Matrix& m, float f) {
    Matrix product = m;
    ArrayExtensions::MultiplyInPlace(product.GetArray(), f);
    return product;
}

Matrix operator/(const Matrix& m, float f) {
    Matrix quotient = m;
    quotient.DivideInPlace(f);
    return quotient;
}

}  // namespace Kestrune::Math
