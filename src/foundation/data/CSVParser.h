#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "foundation/data/CSVFile.h"

/// Tables with one record a line and ";" between the cells. There is no quoting and there are no escapes.
namespace Kestrune::CSV::CSVParser {

inline constexpr char FIELD_SEPARATOR = ';';
inline constexpr char LINE_ENDING = '\n';

/// Lines are trimmed and empty ones skipped; cells are not trimmed. Raises an error that names the first line with
/// another number of cells than the first row.
CSVRows RawParseCSVString(std::string_view data);
CSVRows RawParseCSVFile(const Engine::TextAsset& textAsset);

/// None when there is no such file.
std::optional<CSVFile> ParseCSVFile(const std::filesystem::path& path);
CSVFile ParseCSVFile(const Engine::TextAsset& textAsset);

/// These raise `OutOfRangeError` for a table without rows, and `ArgumentError` for a repeated line header.
CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(const Engine::TextAsset& textAsset);
CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(const Engine::TextAsset& textAsset);
CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(const Engine::TextAsset& textAsset);

}  // namespace Kestrune::CSV::CSVParser
