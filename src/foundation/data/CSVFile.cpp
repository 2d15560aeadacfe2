/*
 * Finds cells of a parsed table by index or by header name. Each kind with headers builds its name
 * lookup once, in its constructor, from the rows that the base class already holds. The lookups
 * store raw positions, headers counted, so only a caller's numeric index has to be shifted before
 * `CSVFile::At` fetches the cell.
 */
#include "foundation/data/CSVFile.h"

#include <fmt/format.h>

#include "foundation/core/CheckedAt.h"

namespace Kestrune::CSV {

namespace {

/// The place of a data row or column behind its header.
int AfterHeader(int index, int count) {
    // Checked before shifting, since -1 would otherwise become 0 and return the header itself.
    if (index < 0 || index >= count) throw Engine::OutOfRangeError(fmt::format("The table has no index {}", index));
    return index + 1;
}

}  // namespace

int CSVFile::LineCount() const {
    return static_cast<int>(m_RawValues.size());
}

int CSVFile::ColumnCount() const {
    // The first row speaks for all, as rows have one length. An empty table raises the error here.
    return static_cast<int>(Core::CheckedAt(m_RawValues, 0).size());
}

const CSVEntry& CSVFile::At(int lineIndex, int columnIndex) const {
    return Core::CheckedAt(Core::CheckedAt(m_RawValues, lineIndex), columnIndex);
}

int CSVFile::Headers::Find(std::string_view name) const {
    const auto found = places.find(name);
    if (found == places.end()) throw Engine::KeyNotFoundError(fmt::format("The table has no header '{}'", name));
    return found->second;
}

CSVFile::Headers CSVFile::ColumnHeadersFrom(int firstColumn) const {
    Headers headers;
    // The qualified call gives the raw count. The override leaves out the line header, so with
    // three cells it would say 2 and the last column would be lost.
    for (int column = firstColumn; column < CSVFile::ColumnCount(); ++column) {
        // Assignment lets a repeated name overwrite the earlier place, while `names` keeps both
        // entries.
        headers.places[headers.names.emplace_back(At(0, column).StringValue)] = column;
    }
    return headers;
}

CSVFile::Headers CSVFile::LineHeadersFrom(int firstLine) const {
    // With no rows the loop would simply not run, so the error has to be raised explicitly.
    if (m_RawValues.empty()) throw Engine::OutOfRangeError("The table has no rows");
    Headers headers;
    for (int line = firstLine; line < CSVFile::LineCount(); ++line) {
        const std::string& name = headers.names.emplace_back(At(line, 0).StringValue);
        // `emplace` leaves an existing entry alone and reports false, which reveals the repeated
        // name.
        if (!headers.places.emplace(name, line).second) {
            throw Engine::ArgumentError(fmt::format("The table has two lines named '{}'", name));
        }
    }
    return headers;
}

CSVFileWithColumnHeaders::CSVFileWithColumnHeaders(CSVRows rawValues)
    : CSVFile(std::move(rawValues)), m_Columns(ColumnHeadersFrom(0)) {}

const CSVEntry& CSVFileWithColumnHeaders::At(int lineIndex, std::string_view columnName) const {
    return At(AfterHeader(lineIndex, LineCount()), m_Columns.Find(columnName));
}

std::vector<CSVEntry> CSVFileWithColumnHeaders::GetColumn(std::string_view columnName) const {
    std::vector<CSVEntry> column;
    for (int line = 0; line < LineCount(); ++line) column.push_back(At(line, columnName));
    return column;
}

CSVFileWithLineHeaders::CSVFileWithLineHeaders(CSVRows rawValues)
    : CSVFile(std::move(rawValues)), m_Lines(LineHeadersFrom(0)) {}

const CSVEntry& CSVFileWithLineHeaders::At(std::string_view lineName, int columnIndex) const {
    return At(m_Lines.Find(lineName), AfterHeader(columnIndex, ColumnCount()));
}

// Both start from 1 to pass over the corner cell, yet the stored places still count it.
CSVFileWithLineAndColumnHeaders::CSVFileWithLineAndColumnHeaders(CSVRows rawValues)
    : CSVFile(std::move(rawValues)), m_Lines(LineHeadersFrom(1)), m_Columns(ColumnHeadersFrom(1)) {}

const CSVEntry& CSVFileWithLineAndColumnHeaders::At(std::string_view lineName, std::string_view columnName) const {
    // Both places are raw already, so neither goes through `AfterHeader`.
    return At(m_Lines.Find(lineName), m_Columns.Find(columnName));
}

}  // namespace Kestrune::CSV
