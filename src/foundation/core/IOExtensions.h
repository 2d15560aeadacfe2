#pragma once

#include <filesystem>

namespace IOExtensions {

/// Copies a folder with everything in it, over files of the same names. With `generateNewGUIDS`, the copies of the top
/// folder's ".meta" files get a new identifier after each "guid: ". The source is never changed.
/// Raises `FileError`, and `ArgumentError` for a destination inside the source.
void Copy(const std::filesystem::path& source, const std::filesystem::path& copyTo, bool generateNewGUIDS);

}  // namespace IOExtensions
