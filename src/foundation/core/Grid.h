/*
 * Stores a table of values in one flat vector, row after row, with the two sizes beside it. Both
 * call operators go through `IndexOf`, which checks the pair against the sizes before it works out
 * a place in the vector. Iteration and comparison use the vector directly, so they need no index
 * check.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace Kestrune::Core {

/// A two-dimensional array, indexed `grid(row, column)`. An index outside it raises `OutOfRangeError`.
template <class T>
class Grid {
public:
    Grid() = default;

    /// Raises `ArgumentError` for a negative size.
    Grid(int rows, int columns, T value = {}) : m_Rows(rows), m_Columns(columns) {
        if (rows < 0 || columns < 0) throw Engine::ArgumentError("A grid cannot have a negative size");
        // Each size is widened before the multiplication, since the product of two large ints may
        // not fit an int.
        m_Cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), value);
    }

    /// Row by row: `Grid<float>{{1, 2}, {3, 4}}`. Raises `ArgumentError` for rows of different lengths.
    Grid(std::initializer_list<std::initializer_list<T>> rows) {
        for (const auto& row : rows) {
            // The first row sets the width that the later ones are held to, and the increment
            // counts the rows on the way.
            if (m_Rows++ == 0) m_Columns = static_cast<int>(row.size());
            if (std::ssize(row) != m_Columns) throw Engine::ArgumentError("The rows of a grid must be of one length");
            m_Cells.insert(m_Cells.end(), row);
        }
    }

    /// Each cell is `cell(row, column)`.
    static Grid Generate(int rows, int columns, auto cell) {
        // The cells are filled with `T{}` first and overwritten below, so a negative size raises
        // before `cell` is ever called.
        Grid grid(rows, columns);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) grid(row, column) = cell(row, column);
        }
        return grid;
    }

    int Rows() const { return m_Rows; }
    int Columns() const { return m_Columns; }
    bool Contains(int row, int column) const { return row >= 0 && row < m_Rows && column >= 0 && column < m_Columns; }

    // Passes on what the vector returns, so that `grid(1, 0) = x` writes to the cell. For `bool`
    // that is a proxy object, which a plain `T&` could not bind to.
    decltype(auto) operator()(int row, int column) { return m_Cells[IndexOf(row, column)]; }
    T operator()(int row, int column) const { return m_Cells[IndexOf(row, column)]; }

    /// Over all cells, row by row.
    auto begin() { return m_Cells.begin(); }
    auto end() { return m_Cells.end(); }
    auto begin() const { return m_Cells.begin(); }
    auto end() const { return m_Cells.end(); }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::size_t IndexOf(int row, int column) const {
        if (!Contains(row, column)) {
            throw Engine::OutOfRangeError("The grid has no cell " + std::to_string(row) + ", " +
                                          std::to_string(column));
        }
        // With 3 columns, cell (1, 2) lies at 1 * 3 + 2 = 5.
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_Columns) + static_cast<std::size_t>(column);
    }

    int m_Rows = 0;
    int m_Columns = 0;
    std::vector<T> m_Cells;
};

}  // namespace Kestrune::Core
