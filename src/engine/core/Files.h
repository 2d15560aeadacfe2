#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// The most that `Read` takes and that `Write` and `Append` make a file: far more than any file of ours, the largest of
/// which is a font of a few megabytes, and little enough to hold in memory on a phone.
inline constexpr std::size_t MAX_FILE_SIZE = 64u << 20;

/// The whole file; none when it is missing or cannot be read, when it is no regular file (a pipe, a device, a folder),
/// when its links cannot be followed or when it is larger than `MAX_FILE_SIZE`.
std::optional<std::string> Read(const std::filesystem::path& file);

/// The one way files are written: missing folders are made, then temporary file, check, sync, rename, sync of the
/// folder. The temporary file is new, made beside the file under a name that cannot be guessed, and the file keeps its
/// mode. A symbolic link is followed, and the file it leads to replaced; a link is never replaced. Something that is
/// there and no regular file (a pipe, a device, a folder), links that cannot be followed and more bytes than
/// `MAX_FILE_SIZE` count as a failure. A failure returns false and keeps the old file, except at the sync of the
/// folder, when the new file is in place but may not outlast a power cut. It is logged once per file, until a write to
/// that file succeeds again.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// For logs, which can bear a lost end but not a wait for the disk: adds to the file, without a sync. Missing folders,
/// what is no regular file, the size and failures are treated as by `Write`.
bool Append(const std::filesystem::path& file, std::string_view bytes);

/// A data folder, held by one process at a time. The hold ends with the object, and with the process however it ends.
/// While it is held, the file functions reach the files in it through the folder that was claimed, even when that has
/// been moved away and another put in its place.
class FolderClaim {
public:
    /// The empty file in the folder whose lock is the hold. It stays when the hold ends: its being there says nothing.
    static constexpr const char* LOCK_FILE = ".lock";

    /// Makes the folder when it is missing, private to the user as are the missing folders above it, and holds it.
    /// Raises `FileError`, in words fit for the user, when it is no folder, cannot hold files or is held already.
    explicit FolderClaim(const std::filesystem::path& folder);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

private:
    int m_Folder = -1;
    int m_Lock = -1;
};

/// Removes what writes that did not end left behind, as a kill during a write does: the temporary files in the folder,
/// which must be claimed, and those beside the files that its symbolic links lead to. Nothing else is touched.
void RemoveLeftovers(const std::filesystem::path& folder);

/// Renames a file that could not be understood to a free name beside it, and returns that name; none on failure.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// Writes what a file held, part of which could not be understood, to the free name beside it that `SetAside` would
/// give, and returns that name; none on failure.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string_view bytes);

/// `folder / relative` for a name that comes from outside. Raises `ArgumentError` when it leads out of the folder.
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view relative);

/// A new folder of its own under $TMPDIR, or /tmp without it, private to the user, for a tool's scratch files. Raises
/// `FileError`, in words fit for the user, when it cannot be made.
std::filesystem::path MakeScratchFolder(std::string_view prefix);

/// A step by which a write reaches the disk, as `ObserveDisk` shows it.
struct DiskStep {
    enum class Kind { Sync, Rename } kind;
    std::filesystem::path file;  ///< The file synced, or the file renamed.
    std::filesystem::path to;    ///< The new name of a renamed file; empty for a sync.
};

/// Called just before each sync and rename that the file functions make, so that a test can see what reaches the disk
/// and in which order. None by default; it changes nothing of what a write does.
void ObserveDisk(void (*observer)(const DiskStep& step));

}  // namespace Engine::Files
