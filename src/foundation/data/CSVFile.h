#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/CSVEntry.h"

namespace Kestrune::CSV {

/// Rows of one length.
using CSVRows = std::vector<std::vector<CSVEntry>>;

/// A table as `CSVParser` reads it. In all its kinds, an index outside the table raises `OutOfRangeError` and an
/// unknown header `KeyNotFoundError`.
class CSVFile {
public:
    explicit CSVFile(CSVRows rawValues) : m_RawValues(std::move(rawValues)) {}
    virtual ~CSVFile() = default;

    /// Neither counts the headers.
    virtual int LineCount() const;
    virtual int ColumnCount() const;

    /// Counts from the very first row and cell, headers included.
    const CSVEntry& At(int lineIndex, int columnIndex) const;

protected:
    /// Where each header stands among the rows or the columns.
    class Headers {
    public:
        int Find(std::string_view name) const;

        std::vector<std::string> names;
        std::map<std::string, int, std::less<>> places;
    };

    /// A repeated header stands for the later column.
    Headers ColumnHeadersFrom(int firstColumn) const;
    /// Raises `ArgumentError` for a repeated header.
    Headers LineHeadersFrom(int firstLine) const;

    CSVRows m_RawValues;
};

/// The first row names the columns. Line 0 is the row after it.
class CSVFileWithColumnHeaders : public CSVFile {
public:
    explicit CSVFileWithColumnHeaders(CSVRows rawValues);

    int LineCount() const override { return CSVFile::LineCount() - 1; }

    using CSVFile::At;
    const CSVEntry& At(int lineIndex, std::string_view columnName) const;
    std::vector<CSVEntry> GetColumn(std::string_view columnName) const;
    const std::vector<std::string>& GetColumnHeaders() const { return m_Columns.names; }

private:
    Headers m_Columns;
};

/// The first cell of every row names it. Column 0 is the cell after it.
class CSVFileWithLineHeaders : public CSVFile {
public:
    explicit CSVFileWithLineHeaders(CSVRows rawValues);

    int ColumnCount() const override { return CSVFile::ColumnCount() - 1; }

    using CSVFile::At;
    const CSVEntry& At(std::string_view lineName, int columnIndex) const;
    const std::vector<std::string>& GetLineHeaders() const { return m_Lines.names; }

private:
    Headers m_Lines;
};

/// Both kinds of header. The corner cell names nothing.
class CSVFileWithLineAndColumnHeaders : public CSVFile {
public:
    explicit CSVFileWithLineAndColumnHeaders(CSVRows rawValues);

    int LineCount() const override { return CSVFile::LineCount() - 1; }
    int ColumnCount() const override { return CSVFile::ColumnCount() - 1; }

    using CSVFile::At;
    const CSVEntry& At(std::string_view lineName, std::string_view columnName) const;
    const std::vector<std::string>& GetLineHeaders() const { return m_Lines.names; }
    const std::vector<std::string>& GetColumnHeaders() const { return m_Columns.names; }

private:
    Headers m_Lines;
    Headers m_Columns;
};

}  // namespace Kestrune::CSV
