/*
 * Turns text into rows of cells and wraps them in the kind of table asked for. Every entry point
 * ends in `RawParseCSVString`, which makes all rows as long as the first; the table's constructor
 * then reads the headers and may raise errors of its own.
 */
#include "foundation/data/CSVParser.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/text/Unicode.h"

namespace Kestrune::CSV::CSVParser {

CSVRows RawParseCSVString(std::string_view data, const BadLineHandler& onBadLine) {
    // Spreadsheet programs put this in front of what they export.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (data.starts_with(BYTE_ORDER_MARK)) data.remove_prefix(BYTE_ORDER_MARK.size());

    CSVRows rows;
    int lineNumber = 0;
    for (std::string_view line : StringExtensions::Split(data, LINE_ENDING)) {
        // Counted before empty lines are skipped, so the number matches the line in the text.
        ++lineNumber;
        // This also removes the "\r" of Windows line endings. Spaces at the line's two ends go
        // too: " a; b " gives "a" and " b".
        line = Engine::Unicode::Trim(line);
        if (line.empty()) continue;

        auto& row = rows.emplace_back();
        for (std::string_view cell : StringExtensions::Split(line, FIELD_SEPARATOR))
            row.emplace_back(std::string(cell));
        // The first row is compared with itself, so it always passes and sets the expected length.
        if (row.size() == rows.front().size()) continue;
        if (!onBadLine) {
            throw Engine::Error(fmt::format("Line {} has an inconsistent number of arguments (expected {} got {})",
                                            lineNumber, rows.front().size(), row.size()));
        }
        onBadLine(lineNumber, row.size(), rows.front().size());
        // The row is removed only after the handler has been given its size, because `row` refers
        // into `rows`.
        rows.pop_back();
    }
    return rows;
}

CSVRows RawParseCSVFile(const Engine::TextAsset& textAsset) {
    return RawParseCSVString(textAsset.Text());
}

std::optional<CSVFile> ParseCSVFile(const std::filesystem::path& path) {
    const auto text = Engine::Files::Read(path);
    // Only a failed read gives none; a file with malformed lines still raises the parser's error.
    if (!text) return std::nullopt;
    return CSVFile(RawParseCSVString(*text));
}

CSVFile ParseCSVFile(const Engine::TextAsset& textAsset) {
    return CSVFile(RawParseCSVFile(textAsset));
}

CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(const Engine::TextAsset& textAsset) {
    return CSVFileWithColumnHeaders(RawParseCSVFile(textAsset));
}

CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(const Engine::TextAsset& textAsset) {
    return CSVFileWithLineHeaders(RawParseCSVFile(textAsset));
}

CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(const Engine::TextAsset& textAsset,
                                                                     const BadLineHandler& onBadLine) {
    return CSVFileWithLineAndColumnHeaders(RawParseCSVString(textAsset.Text(), onBadLine));
}

}  // namespace Kestrune::CSV::CSVParser
