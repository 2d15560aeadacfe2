#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "foundation/data/CSVFile.h"

/// Tables with one record a line and ";" between the cells. There is no quoting and there are no escapes.
namespace Kestrune::CSV::CSVParser {

inline constexpr char FIELD_SEPARATOR = ';';
inline constexpr char LINE_ENDING = '\n';

/// Told of a line, counted from 1, that has another number of cells than the first row, which it is skipped instead of
/// ending the parse.
using BadLineHandler = std::function<void(int lineNumber, std::size_t cells, std::size_t expectedCells)>;

/// Lines are trimmed and empty ones skipped; cells are not trimmed. Raises an error that names the first line with
/// another number of cells than the first row, unless `onBadLine` is given.
CSVRows RawParseCSVString(std::string_view data, const BadLineHandler& onBadLine = {});
CSVRows RawParseCSVFile(const Engine::TextAsset& textAsset);

/// None when there is no such file.
std::optional<CSVFile> ParseCSVFile(const std::filesystem::path& path);
CSVFile ParseCSVFile(const Engine::TextAsset& textAsset);

/// These raise `OutOfRangeError` for a table without rows, and `ArgumentError` for a repeated line header.
CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(const Engine::TextAsset& textAsset);
CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(const Engine::TextAsset& textAsset);
CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(const Engine::TextAsset& textAsset,
                                                                     const BadLineHandler& onBadLine = {});

}  // namespace Kestrune::CSV::CSVParser
