#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// The whole file; none when it is missing or cannot be read, when it is no regular file (a pipe, a device, a folder)
/// or when it is larger than any file of ours would be.
std::optional<std::string> Read(const std::filesystem::path& file);

/// The one way files are written: missing folders are made, then temporary file, check, sync, rename. A symbolic link
/// is followed, and the file it leads to replaced. Something that is there and no regular file (a pipe, a device, a
/// folder) is left alone and counts as a failure. A failure keeps the old file and returns false. It is logged once
/// per file, until a write to that file succeeds again.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// For logs, which can bear a lost end but not a wait for the disk: adds to the file, without a sync. Missing folders,
/// what is no regular file and failures are treated as by `Write`.
bool Append(const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporary files that writes of programs no longer running left in the folder, as a kill during a write
/// does. Those of running programs stay.
void RemoveLeftovers(const std::filesystem::path& folder);

/// Renames a file that could not be understood to a free name beside it, and returns that name; none on failure.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// `folder / relative` for a name that comes from outside. Raises `ArgumentError` when it leads out of the folder.
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view relative);

}  // namespace Engine::Files
